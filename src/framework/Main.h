#pragma once

#include "host/graph/Component.h"

namespace Vossel {

// The entry component of the first scene: posts the launch trace and runs "StartUp".
class Main : public host::Component {
public:
    void Start() override;
};

}  // namespace Vossel
