#pragma once

#include "host/graph/Component.h"

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

// Sits in the puzzle's scene and hands over to the panel manager once the scene's services are awake.
class GameStarter : public host::Component {
public:
    void Start() override;
    static void Describe(host::script::Class<GameStarter>& c);
};

}  // namespace minigame_6
