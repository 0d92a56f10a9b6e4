#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <cstdint>

namespace host {
class GameObject;
class Text;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

enum class LevelState : int32_t { UnDone = 0, Now = 1, Done = 2 };

// A level node with its number and three looks: not reached, the current level, and won (with the light of
// the line to the next node).
class LevelItem : public host::Component {
public:
    void Init(int32_t level, LevelState state);
    void SetState(LevelState state);
    static void Describe(host::script::Class<LevelItem>& c);

    host::Ref<host::GameObject> obj_NextLineLight;
    host::Ref<host::GameObject> obj_Now;
    host::Ref<host::GameObject> obj_Done;
    host::Ref<host::Text> Text_Lv;
    host::Ref<host::Text> Text_LvLight;
};

}  // namespace minigame_6
