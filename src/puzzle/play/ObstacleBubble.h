#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/widgets/Image.h"
#include "puzzle/services/BoardPos.h"

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

// A bubble on a board cell: small on an empty cell, big on a filled one; it pops at the first clear of its
// cell once no ice is left.
class ObstacleBubble : public host::Component {
public:
    static void Describe(host::script::Class<ObstacleBubble>& c);
    void Init(int32_t x, int32_t y);
    void SetSmall();
    void SetBig();
    void BreakOnce();

    host::Ref<host::Image> ImgIcon;
    BoardPos burnPos;
};

}  // namespace minigame_6
