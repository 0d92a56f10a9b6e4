/*
 * Carries objects, components and scenes from creation to destruction and drives the frame.
 * Objects are owned by one flat list, while scenes hold plain pointers to their roots in order. A
 * component is woken and enabled by Activated, waits in a start queue, and joins the hook lists
 * once Start has run; Deactivated takes it out again. Destroy marks and queues, and the end of the
 * frame does the freeing, so pointers taken during hooks outlast a queued destroy until then.
 * Scene loads and unloads are also queued and run early in a later frame. Scene 0 is the
 * persistent one, so the active index is kept at 1 or above.
 */
#include "host/graph/World.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/Template.h"

#include <algorithm>

namespace host {

namespace {

// These three values index lists_, a component's slots_ and kListHooks alike, so their numbering
// has to change together.
constexpr int kUpdateList = 0;
constexpr int kLateUpdateList = 1;
constexpr int kFixedUpdateList = 2;
constexpr uint8_t kListHooks[3] = {kUpdate, kLateUpdate, kFixedUpdate};
// Destruction hooks may destroy further objects; this many rounds end any chain that a frame can make.
constexpr int kMaxDestructionRounds = 64;

// The lookup goes by the dynamic type first. A subclass with no entry of its own gets the entry
// named by the fallback, and with neither present the call fails.
const ClassInfo& DescribedClass(const Object& object, const char* fallback) {
    auto& registry = ClassRegistry::Instance();
    if (const ClassInfo* info = registry.Find(std::type_index(typeid(object)))) {
        return *info;
    }
    if (const ClassInfo* info = registry.Find(fallback)) {
        return *info;
    }
    Fail("class {} is not described", TypeName(std::type_index(typeid(object))));
}

}  // namespace

const ClassInfo& Component::GetClass() const {
    return DescribedClass(*this, "Component");
}
const ClassInfo& GameObject::GetClass() const {
    return DescribedClass(*this, "GameObject");
}
const ClassInfo& Transform::GetClass() const {
    return DescribedClass(*this, "Transform");
}

// One queued request. The operation is shared with the caller, who may watch it or drop it;
// additive has no effect when unload is set.
struct World::PendingLoad {
    std::string name;
    bool unload = false;
    bool additive = true;
    int32_t startFrame = 0;
    std::shared_ptr<AsyncOperation> operation;
};

// A destroy that waits for its time, on the clock of Time::timeAsDouble. The object may go earlier
// by another path, so the reference is tested before use.
struct World::Delayed {
    Ref<Object> object;
    double at = 0;
};

// Never destroyed: objects still alive when the process exits would otherwise go after the registries (canvases,
// cameras, texts) that their destructors leave. Quitting destroys every object first.
World& World::Instance() {
    static auto* world = new World;
    return *world;
}

// The order matters: the persistent scene must sit at index 0 and the first ordinary scene at
// index 1, where activeScene_ starts.
World::World() {
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", 0));
    scenes_.push_back(std::make_unique<Scene>("Main", nextSceneHandle_++));
}

GameObject* World::CreateObject(std::string name, Transform* parent, bool rect) {
    GameObject* object = CreateDetached(std::move(name), rect);
    Place(*object, parent);
    return object;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return CloneTree(original, parent, worldPositionStays);
}

// objects_ takes ownership, and the returned pointer is borrowed: it dies when Release drops the
// object.
GameObject* World::CreateDetached(std::string name, bool rect) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

void World::Place(GameObject& object, Transform* parent) {
    if (parent) {
        object.transform().SetParent(parent, false);
        return;
    }
    // The root list and the scene are set before activation, because activation can run Awake and
    // OnEnable, which may ask for the object's scene or siblings.
    activeScene().roots_.push_back(&object.transform());
    AssignScene(object.transform(), &activeScene());
    object.UpdateActiveInHierarchy(true);
}

// Objects outside every scene share one static empty list. Callers get a writable reference, so it
// is cleared on each call to drop whatever an earlier caller put in.
std::vector<Transform*>& World::RootsOf(const GameObject& object) {
    static std::vector<Transform*> none;
    none.clear();
    return object.scene_ ? object.scene_->roots_ : none;
}

// A null oldParent together with a scene means the object was a root, and it must leave that list
// before scene_ is overwritten. An object that becomes a root stays in its scene, or joins the
// active one if it had none, and goes to the end of the roots.
void World::Reparented(GameObject& object, Transform* oldParent, Transform* newParent) {
    if (!oldParent && object.scene_) {
        auto& roots = object.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &object.transform()), roots.end());
    }
    if (newParent) {
        object.scene_ = newParent->gameObject().scene_;
    } else {
        if (!object.scene_) {
            object.scene_ = &activeScene();
        }
        object.scene_->roots_.push_back(&object.transform());
    }
    AssignScene(object.transform(), object.scene_);
}

// Keeps the rule that a whole subtree has the same scene as its root.
void World::AssignScene(Transform& root, Scene* scene) {
    root.gameObject().scene_ = scene;
    for (Transform* child : root.children()) {
        AssignScene(*child, scene);
    }
}

// Moves the whole tree that holds the object, since a scene lists roots only: passing a grandchild
// moves its topmost ancestor and everything below it. A tree already in the persistent scene is
// left alone, which avoids a second entry in its roots.
void World::DontDestroyOnLoad(GameObject& object) {
    Transform& root = *object.transform().root();
    GameObject& top = root.gameObject();
    if (top.scene_ == &persistentScene()) {
        return;
    }
    if (top.scene_) {
        auto& roots = top.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
    }
    persistentScene().roots_.push_back(&root);
    AssignScene(root, &persistentScene());
}

// Scenes are searched in order, so the persistent scene comes first, and a root is tested before
// its descendants.
GameObject* World::Find(std::string_view name) const {
    for (const auto& scene : scenes_) {
        for (Transform* root : scene->roots_) {
            if (root->gameObject().name() == name && !root->gameObject().destroyPending()) {
                return &root->gameObject();
            }
            if (Transform* found = root->FindDeep(name)) {
                return &found->gameObject();
            }
        }
    }
    return nullptr;
}

// With several matches the result follows the order of objects_, which Release changes, so it need
// not be the oldest object.
GameObject* World::FindWithTag(std::string_view tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->CompareTag(tag) && object->activeInHierarchy() && !object->destroyPending()) {
            found.push_back(object.get());
        }
    }
    return found;
}

// --- life cycle ---

void World::Activated(Component& c) {
    // The flag is set before the call, so an Awake that leads back here does not run a second
    // time.
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c.GetClass().name() + ".Awake", [&] { c.Awake(); });
        // Awake may switch its own object off or destroy it, and OnEnable must not follow then.
        if (!c.gameObject().activeInHierarchy() || c.destroyPending()) {
            return;
        }
    }
    // enableCalled_ pairs the hooks: OnDisable runs only after an OnEnable, and a repeated
    // activation does not enable twice.
    if (c.isBehaviour_ && c.enabled_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        Guarded(c.GetClass().name() + ".OnEnable", [&] { c.OnEnable(); });
    }
    if (!c.isActiveAndEnabled()) {
        return;
    }
    // Until Start has run the component stays off the lists, so no update hook comes before Start.
    // RunStarts calls this method again to get past this point.
    if (!c.started_) {
        QueueStart(c);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // A negative slot means not listed, which prevents double entries. A component with the
        // Update and LateUpdate hooks, added to lists of 5 and 2 entries, gets slots 5, 2 and -1.
        if ((c.hooks_ & kListHooks[i]) && c.slots_[i] < 0) {
            c.slots_[i] = static_cast<int32_t>(lists_[i].size());
            lists_[i].push_back(&c);
        }
    }
}

void World::Deactivated(Component& c) {
    RemoveFromLists(c);
    if (c.enableCalled_) {
        // Cleared before the hook, so a nested deactivation cannot run OnDisable again.
        c.enableCalled_ = false;
        Guarded(c.GetClass().name() + ".OnDisable", [&] { c.OnDisable(); });
    }
}

void World::QueueStart(Component& c) {
    if (!c.startQueued_ && !c.started_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void World::RemoveFromLists(Component& c) {
    for (int i = 0; i < 3; ++i) {
        if (c.slots_[i] >= 0) {
            // The entry is nulled, not erased: erasing would shift the entries under a running
            // RunHook and make the slots of later components wrong.
            lists_[i][static_cast<size_t>(c.slots_[i])] = nullptr;
            c.slots_[i] = -1;
            listsDirty_ = true;
        }
    }
}

void World::RunStarts() {
    while (!pendingStarts_.empty()) {
        // The queue is swapped out because Start may activate more components. Those land in the
        // fresh queue, and the outer loop starts them in the same call.
        auto starts = std::exchange(pendingStarts_, {});
        for (const auto& ref : starts) {
            Component* c = ref.get();
            if (!c) {
                continue;
            }
            // Cleared before the checks, so a component that is disabled now can be queued again
            // when it is next activated.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled() || c->destroyPending()) {
                continue;
            }
            // Set before the call, so an activation during Start does not queue another Start.
            c->started_ = true;
            Guarded(c->GetClass().name() + ".Start", [&] { c->Start(); });
            if (c->isActiveAndEnabled()) {
                c->started_ = true;
                Activated(*c);
            }
        }
    }
}

void World::RunHook(int list, void (Component::*hook)(), const char* name) {
    // Components added during the walk are appended and wait for the next frame; removed ones leave null slots.
    const size_t count = lists_[list].size();
    for (size_t i = 0; i < count; ++i) {
        // The list is indexed afresh on each turn, since a hook that activates a component can
        // make the vector reallocate.
        Component* c = lists_[list][i];
        if (!c) {
            continue;
        }
        // An exception ends one component's hook, not the walk. The label is built only in the
        // handlers, which spares a string for each call that succeeds.
        try {
            (c->*hook)();
        } catch (const std::exception& e) {
            LogException(c->GetClass().name() + "." + name, e);
        } catch (...) {
            LogUnknownException(c->GetClass().name() + "." + name);
        }
    }
}

// Drops the null entries in order and renumbers the slots: A, null, C becomes A, C, and C moves
// from slot 2 to slot 1. It must not run inside RunHook, whose count and index would no longer
// fit.
void World::CompactLists() {
    if (!listsDirty_) {
        return;
    }
    listsDirty_ = false;
    for (int i = 0; i < 3; ++i) {
        auto& list = lists_[i];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (size_t slot = 0; slot < list.size(); ++slot) {
            list[slot]->slots_[i] = static_cast<int32_t>(slot);
        }
    }
}

void World::AddPhaseHandler(Phase phase, std::function<void()> handler) {
    // The phase's value is the index, so the array needs as many entries as Phase has values.
    phaseHandlers_[static_cast<int>(phase)].push_back(std::move(handler));
}

void World::RunPhase(Phase phase) {
    auto& handlers = phaseHandlers_[static_cast<int>(phase)];
    for (size_t i = 0; i < handlers.size(); ++i) {
        Guarded("frame", handlers[i]);
    }
}

void World::Frame(double unscaledDelta) {
    // Time goes first because RunPendingLoads compares its requests with the new frame count.
    Time::BeginFrame(unscaledDelta);
    RunPhase(Phase::Input);
    RunPendingLoads();
    RunStarts();
    // A frame may make no fixed step or several, depending on the time gathered.
    while (Time::NextFixedStep()) {
        RunHook(kFixedUpdateList, &Component::FixedUpdate, "FixedUpdate");
        RunPhase(Phase::Physics);
        routines_.RunFixedStepWaits();
    }
    // Components activated during the fixed steps get their Start here and so still take part in
    // this frame's Update.
    RunStarts();
    RunHook(kUpdateList, &Component::Update, "Update");
    routines_.RunFrameWaits();
    RunPhase(Phase::Animation);
    RunHook(kLateUpdateList, &Component::LateUpdate, "LateUpdate");
    RunPhase(Phase::UIRebuild);
    RunPhase(Phase::Draw);
    routines_.RunEndOfFrameWaits();
    RunPhase(Phase::EndOfFrame);
    // Destruction follows drawing, so objects queued during the frame are still there to be drawn.
    // Compaction comes after it to clear the slots it nulls.
    RunDestruction();
    CompactLists();
}

// --- destruction ---

void World::Destroy(Object* object, float delay) {
    if (!object || object->destroyPending()) {
        return;
    }
    // A delayed object is not marked pending yet. It can be given several delays, and the earliest
    // one takes effect.
    if (delay > 0.0f) {
        delayed_.push_back(std::make_unique<Delayed>(Delayed{Ref<Object>(object), Time::timeAsDouble() + delay}));
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        LogError("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (!object) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            LogError("a transform cannot be destroyed; destroy its object instead");
            return;
        }
        DestroyComponentNow(*c);
    }
}

void World::RunDestruction() {
    const double now = Time::timeAsDouble();
    for (size_t i = 0; i < delayed_.size();) {
        // With a delay of 2 at time 10 the entry falls due at 12 and goes in the first frame that
        // reaches it. If the object is already gone, Destroy gets null and ignores it, and the
        // entry is dropped.
        if (delayed_[i]->at <= now || !delayed_[i]->object) {
            Destroy(delayed_[i]->object.get());
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // A hook that destroys more objects fills the new queue for the next round. Whatever is left
    // after the last round stays queued for the next frame.
    for (int round = 0; round < kMaxDestructionRounds && !destroyQueue_.empty(); ++round) {
        auto queue = std::exchange(destroyQueue_, {});
        for (const auto& ref : queue) {
            DestroyImmediate(ref.get());
        }
    }
}

void World::DestroyComponentNow(Component& c) {
    c.destroyPending_ = true;
    Deactivated(c);
    if (c.awoken_) {
        Guarded(c.GetClass().name() + ".OnDestroy", [&] { c.OnDestroy(); });
    }
    routines_.StopAll(&c);
    // Deactivated has done this already, but OnDisable or OnDestroy may have caused a new listing,
    // and an entry left behind would point at freed memory.
    RemoveFromLists(c);
    c.gameObject().RemoveComponent(&c);  // frees it
}

void World::DestroyTree(GameObject& object) {
    if (object.transform_ == nullptr) {
        return;
    }
    Ref<GameObject> alive(&object);
    // Disable, then destroy, top down; hooks may reach into the tree, so it stays whole until the end.
    std::vector<GameObject*> tree;
    // Parents come before their children: A with children B and C, where B has child D, gives A,
    // B, D, C.
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        tree.push_back(&o);
        o.destroyPending_ = true;
        for (Transform* child : o.transform().children()) {
            collect(child->gameObject());
        }
    };
    collect(object);
    // The whole tree is disabled before the first OnDestroy runs. Components are walked by index
    // because a hook may add one.
    for (GameObject* o : tree) {
        o->activeInHierarchy_ = false;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Deactivated(*o->components_[i]);
        }
    }
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroyPending_ = true;
            if (c.awoken_ && c.isBehaviour_) {
                Guarded(c.GetClass().name() + ".OnDestroy", [&] { c.OnDestroy(); });
            }
        }
    }
    // A hook may have destroyed this object at once, in which case the nested call has finished
    // the work.
    if (!alive) {
        return;
    }
    // The tree is unlinked from its parent or scene before anything is freed, so neither keeps a
    // pointer to it.
    Transform* parent = object.transform().parent();
    if (parent) {
        object.transform().DetachFromParent();
        parent->NotifyChildrenChanged();
    } else if (object.scene_) {
        auto& roots = object.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &object.transform()), roots.end());
    }
    // Backwards, so that children are freed before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        Release(**it);
    }
}

void World::Release(GameObject& object) {
    for (const auto& c : object.components_) {
        routines_.StopAll(c.get());
        RemoveFromLists(*c);
        c->Invalidate();
    }
    object.Invalidate();
    object.transform_ = nullptr;
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it != objects_.end()) {
        // Swapping with the last entry avoids shifting the rest: releasing B from A, B, C, D
        // leaves A, D, C. The pop frees the object, so the reference is dead afterwards.
        std::iter_swap(it, objects_.end() - 1);
        objects_.pop_back();
    }
}

// --- scenes ---

Scene* World::FindScene(std::string_view name) {
    // Names need not be unique; the scene that was loaded first wins.
    for (const auto& scene : scenes_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, bool additive) {
    auto operation = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back(
        std::make_unique<PendingLoad>(PendingLoad{name, false, additive, Time::frameCount(), operation}));
    return operation;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back(
        std::make_unique<PendingLoad>(PendingLoad{name, true, true, Time::frameCount(), operation}));
    return operation;
}

void World::RunPendingLoads() {
    // A load never completes in the frame that began it.
    auto loads = std::move(pendingLoads_);
    // Requests made by hooks or callbacks below go into this emptied list and wait for a later
    // frame, without disturbing the loop.
    pendingLoads_.clear();
    for (auto& load : loads) {
        // A request made in frame 10 is put back while the count is 10 and runs in frame 11.
        if (load->startFrame >= Time::frameCount()) {
            pendingLoads_.push_back(std::move(load));
            continue;
        }
        if (load->unload) {
            if (Scene* scene = FindScene(load->name); scene && scene != &persistentScene()) {
                // The roots are copied because DestroyTree erases from the scene's own list.
                for (Transform* root : std::vector<Transform*>(scene->roots_)) {
                    DestroyTree(root->gameObject());
                }
                auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
                const size_t index = static_cast<size_t>(it - scenes_.begin());
                scenes_.erase(it);
                // Keeps the same scene active where possible. With scene 3 active, unloading 2
                // gives index 2, the same scene moved down. If the active scene itself goes, the
                // index stays and names the next scene, or the last one when there is no next; it
                // does not drop to the persistent scene.
                if (activeScene_ >= index) {
                    activeScene_ = std::max<size_t>(
                        1, std::min(activeScene_ - (activeScene_ == index ? 0 : 1), scenes_.size() - 1));
                }
                if (scenes_.size() == 1) {
                    scenes_.push_back(std::make_unique<Scene>("Main", nextSceneHandle_++));
                    activeScene_ = 1;
                }
            } else {
                LogError("cannot unload scene {}: it is not loaded", load->name);
            }
        } else {
            auto source = sceneSource_ ? sceneSource_(load->name) : nullptr;
            // An unknown name is found out before anything is torn down, so the loaded scenes stay
            // as they were.
            if (!source) {
                LogError("scene {} cannot be loaded: no scene of that name", load->name);
            } else {
                if (!load->additive) {
                    // Runs from the last scene down to index 1: with three scenes it visits 2 and
                    // 1 and spares the persistent scene.
                    for (size_t i = scenes_.size(); i-- > 1;) {
                        for (Transform* root : std::vector<Transform*>(scenes_[i]->roots_)) {
                            DestroyTree(root->gameObject());
                        }
                    }
                    scenes_.resize(1);
                }
                scenes_.push_back(std::make_unique<Scene>(load->name, nextSceneHandle_++));
                const size_t previous = activeScene_;
                // The new scene is active while it is filled, because Place puts roots into the
                // active scene. An additive load then hands the role back.
                activeScene_ = scenes_.size() - 1;
                source->InstantiateScene();
                if (load->additive) {
                    activeScene_ = std::min(previous, scenes_.size() - 1);
                }
            }
        }
        // Failed requests get here too, so isDone means dealt with, not loaded. Both fields are
        // set before the callback, which can therefore read them.
        load->operation->isDone = true;
        load->operation->progress = 1.0f;
        if (load->operation->completed) {
            Guarded("scene load callback", load->operation->completed);
        }
    }
}

// --- quit ---

void World::Pause(bool paused) {
    for (const auto& object : std::vector<GameObject*>([&] {
             std::vector<GameObject*> all;
             for (const auto& o : objects_)
                 all.push_back(o.get());
             return all;
         }())) {
        Ref<GameObject> alive(object);
        for (size_t i = 0; alive && i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (c.isActiveAndEnabled()) {
                Guarded(c.GetClass().name() + ".OnApplicationPause", [&] { c.OnApplicationPause(paused); });
            }
        }
    }
}

void World::Quit() {
    if (quitting_) {
        return;
    }
    // Set before the hooks, so a hook that calls Quit returns at once and quitting() is already
    // true for them.
    quitting_ = true;
    // Gathered first as references, since one quit hook may destroy components whose turn is still
    // to come.
    std::vector<Ref<Component>> all;
    for (const auto& object : objects_) {
        for (const auto& c : object->components_) {
            if (c->isActiveAndEnabled()) {
                all.emplace_back(c.get());
            }
        }
    }
    for (const auto& ref : all) {
        if (Component* c = ref.get()) {
            Guarded(c->GetClass().name() + ".OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
    for (const auto& scene : scenes_) {
        for (Transform* root : std::vector<Transform*>(scene->roots_)) {
            if (root->gameObject().transform_) {
                DestroyTree(root->gameObject());
            }
        }
    }
}

void World::Reset() {
    Quit();
    routines_.Clear();
    // Quit reaches objects through the scene roots; this also frees detached ones that no scene
    // lists.
    objects_.clear();
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", 0));
    // The handle counter is not set back, so handles from before the reset are not given out
    // again.
    scenes_.push_back(std::make_unique<Scene>("Main", nextSceneHandle_++));
    activeScene_ = 1;
    pendingLoads_.clear();
    pendingStarts_.clear();
    for (auto& list : lists_) {
        list.clear();
    }
    destroyQueue_.clear();
    delayed_.clear();
    for (auto& handlers : phaseHandlers_) {
        handlers.clear();
    }
    // Stays set through the clearing above, so destructors that run there still see quitting() as
    // true.
    quitting_ = false;
    ++generation_;
}

}  // namespace host
