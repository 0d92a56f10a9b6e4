#pragma once

#include "host/graph/GameObject.h"
#include "host/graph/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Template;

// A loaded scene: its root objects in order.
class Scene {
public:
    Scene(std::string name, int32_t handle) : name_(std::move(name)), handle_(handle) {}
    const std::string& name() const { return name_; }
    int32_t handle() const { return handle_; }
    std::vector<Transform*>& roots() { return roots_; }

private:
    friend class World;
    std::string name_;
    int32_t handle_;
    std::vector<Transform*> roots_;
};

// A pending scene load or unload that scripts and code can watch.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    std::function<void()> completed;
};

// The frame phases in order. Subsystems of the host hook their work into the phases they own.
enum class Phase { Input, Physics, Animation, UIRebuild, Draw, EndOfFrame };

// Owns every scene object and runs the frame.
class World {
public:
    static World& Instance();

    // --- objects ---
    GameObject* CreateObject(std::string name, Transform* parent, bool rect);
    // An object outside every scene: inactive, with no hooks run, until `Place` puts it somewhere.
    GameObject* CreateDetached(std::string name, bool rect);
    // Puts a detached object under `parent` or at the root of the active scene, and wakes it when active.
    void Place(GameObject& object, Transform* parent);
    void Destroy(Object* object, float delay = 0.0f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* Find(std::string_view name) const;  // a root or descendant of that name, inactive ones too
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Copies an object tree; saved fields are copied and references inside the tree point into the copy.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    size_t objectCount() const { return objects_.size(); }

    // --- scenes ---
    using SceneSource = std::function<std::shared_ptr<const Template>(const std::string& name)>;
    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    Scene& activeScene() { return *scenes_[activeScene_]; }
    Scene* FindScene(std::string_view name);
    Scene& persistentScene() { return *scenes_[0]; }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = true);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    // --- routines ---
    RoutineScheduler& routines() { return routines_; }

    // --- frame ---
    void AddPhaseHandler(Phase phase, std::function<void()> handler);
    void Frame(double unscaledDelta);
    // Runs the quit hooks (once), then destroys every object.
    void Quit();
    void Pause(bool paused);
    bool quitting() const { return quitting_; }
    // Destroys everything and forgets scenes and handlers (tests, and the end of the process).
    void Reset();
    // Counts resets, so that a subsystem can tell that its phase handlers are gone.
    uint64_t generation() const { return generation_; }

    // Called by objects and transforms.
    void Reparented(GameObject& object, Transform* oldParent, Transform* newParent);
    std::vector<Transform*>& RootsOf(const GameObject& object);
    void Activated(Component& component);
    void Deactivated(Component& component);
    void QueueStart(Component& component);
    void RemoveFromLists(Component& component);

private:
    World();
    struct PendingLoad;
    struct Delayed;

    void AssignScene(Transform& root, Scene* scene);
    void RunStarts();
    void RunHook(int list, void (Component::*hook)(), const char* name);
    void RunPhase(Phase phase);
    void RunPendingLoads();
    void RunDestruction();
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Release(GameObject& object);
    void CompactLists();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    size_t activeScene_ = 1;
    int32_t nextSceneHandle_ = 1;
    SceneSource sceneSource_;
    std::vector<std::unique_ptr<PendingLoad>> pendingLoads_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Component*> lists_[3];  // Update, LateUpdate, FixedUpdate; null slots are compacted later
    bool listsDirty_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<Delayed>> delayed_;
    std::vector<std::function<void()>> phaseHandlers_[6];
    RoutineScheduler routines_;
    bool quitting_ = false;
    uint64_t generation_ = 0;
};

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (object->destroyPending() || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        for (T* c : object->GetComponents<T>()) {
            found.push_back(c);
        }
    }
    return found;
}

}  // namespace host
