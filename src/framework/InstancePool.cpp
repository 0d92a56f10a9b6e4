/*
 * Keeps ready-made copies of a template on a stack, so taking one costs no instantiation. The
 * constructor fills the stack, `NextAvailableObject` pops and activates the copy returned last,
 * and `ReturnObjectToPool` checks the pool's name before `AddObjectToPool` stacks the object
 * again.
 */
#include "framework/InstancePool.h"

#include "host/core/Log.h"
#include "host/graph/World.h"

namespace Vossel {

InstancePool::InstancePool(std::string poolName, const host::GameObject* prefab, int32_t initialCount, int32_t maxSize,
                           host::Transform* poolRoot)
    : maxSize(maxSize),
      poolSize(initialCount),
      poolName(std::move(poolName)),
      poolRoot(poolRoot),
      prefab(const_cast<host::GameObject*>(prefab)) {
    for (int32_t i = 0; i < initialCount; ++i) {
        // Without a template the new instance is null and `AddObjectToPool` ignores it, so the
        // pool starts empty.
        AddObjectToPool(NewObjectInstance());
    }
}

host::GameObject* InstancePool::NextAvailableObject() {
    // Null is never stacked, so a reference that tests empty here lost its object while waiting;
    // it is dropped and the next one tried.
    while (!availableObjStack.empty()) {
        host::Ref<host::GameObject> next = availableObjStack.back();
        availableObjStack.pop_back();
        if (next) {
            next->SetActive(true);
            return next.get();
        }
    }
    host::LogWarning("No object available & cannot grow pool: {}", poolName);
    return nullptr;
}

void InstancePool::ReturnObjectToPool(const std::string& name, host::GameObject* instance) {
    if (name == poolName) {
        AddObjectToPool(instance);
    } else {
        host::LogError("Trying to add object to incorrect pool {} ", poolName);
    }
}

void InstancePool::AddObjectToPool(host::GameObject* instance) {
    if (!instance) {
        return;
    }
    instance->SetActive(false);
    availableObjStack.emplace_back(instance);
    instance->transform().SetParent(poolRoot.get(), false);
}

host::GameObject* InstancePool::NewObjectInstance() const {
    return prefab ? host::World::Instance().Instantiate(*prefab) : nullptr;
}

}  // namespace Vossel
