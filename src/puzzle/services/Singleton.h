#pragma once

#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"

#include <mutex>
#include <string>

namespace minigame_6 {

// The rule by which the puzzle reaches each of its services: at most one live component of type T, found in
// the loaded scenes or created on first use. T names itself with `static constexpr const char* kClassName`.
// Callers fetch `Instance()` at each use and keep no pointer: a destroyed instance reads as absent and the
// next call finds or creates another.
template <typename T>
class Singleton : public host::Component {
public:
    static T& Instance() {
        std::lock_guard lock(Mutex());
        host::Ref<T>& recorded = Find();
        if (!recorded) {
            // Waking records the new component (see Awake).
            auto holder = host::GameObject::Create(std::string(T::kClassName) + " (Singleton)");
            recorded = holder->template AddComponent<T>();
        }
        return *recorded;
    }

    // The live instance without making one: null when there is none.
    static T* Existing() {
        std::lock_guard lock(Mutex());
        return Find().get();
    }

    // A second instance removes its whole scene object as it wakes; the recorded one keeps its object.
    void Awake() override {
        host::Ref<T>& recorded = Recorded();
        if (recorded && recorded.get() != static_cast<T*>(this)) {
            host::World::Instance().Destroy(&gameObject());
            return;
        }
        recorded = static_cast<T*>(this);
    }

private:
    // The recorded instance, or the first one in the loaded scenes (then recorded).
    static host::Ref<T>& Find() {
        host::Ref<T>& recorded = Recorded();
        if (!recorded) {
            const auto found = host::World::Instance().FindObjectsOfType<T>();
            if (!found.empty()) {
                recorded = found.front();
            }
        }
        return recorded;
    }
    static host::Ref<T>& Recorded() {
        static host::Ref<T> instance;
        return instance;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
};

}  // namespace minigame_6
