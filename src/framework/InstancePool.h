#pragma once

#include "host/graph/GameObject.h"

#include <string>
#include <vector>

namespace Vossel {

// How a pool is configured.
struct PoolInfo {
    std::string poolName;
    host::Ref<host::GameObject> prefab;
    int32_t poolSize = 0;
    bool fixedSize = false;
};

// A fixed set of template instances waiting, inactive, under a root; it never grows.
class InstancePool {
public:
    InstancePool(std::string poolName, const host::GameObject* prefab, int32_t initialCount, int32_t maxSize,
                 host::Transform* poolRoot);
    host::GameObject* NextAvailableObject();
    void ReturnObjectToPool(const std::string& poolName, host::GameObject* instance);
    void AddObjectToPool(host::GameObject* instance);
    host::GameObject* NewObjectInstance() const;
    size_t available() const { return availableObjStack.size(); }

private:
    int32_t maxSize;
    int32_t poolSize;
    std::string poolName;
    host::Ref<host::Transform> poolRoot;
    host::Ref<host::GameObject> prefab;
    std::vector<host::Ref<host::GameObject>> availableObjStack;
};

}  // namespace Vossel
