#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <cstdint>
#include <vector>

namespace host {
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// One place where walkers pass behind a building: entering at the first node they go to the other drawing
// layer, leaving at the second they come back.
class SiblingSwitchLink : public host::Component {
public:
    bool initTop = false;
    uint8_t id = 0;
    std::vector<uint8_t> switchesUnits;
    std::vector<uint8_t> switchesNodes;
    host::Ref<host::Transform> layerL, layerU;

    static void Describe(host::script::Class<SiblingSwitchLink>& c);
};

}  // namespace scene
