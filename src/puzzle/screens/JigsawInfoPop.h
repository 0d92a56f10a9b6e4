#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/services/UI_Common.h"

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

// The collection's how-to in three steps, shown one after another with arrows between them.
class JigsawInfoPop : public UI_Common {
public:
    static constexpr const char* kClassName = "JigsawInfoPop";
    static void Describe(host::script::Class<JigsawInfoPop>& c);

    UIPanelName GetName() override { return UIPanelName::JigsawInfoPop; }
    void Show(const PanelArgs& args) override;
    void PlayAnim();
    void ClickClose();

    bool canClick = false;

protected:
    void InitComponent() override;

private:
    host::Ref<host::GameObject> node_1, node_2, node_3, img_arrow1, img_arrow2, txt_tips;
    host::tween::Tween animSeq;
};

}  // namespace minigame_6
