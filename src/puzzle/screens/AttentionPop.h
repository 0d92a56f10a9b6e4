#pragma once

#include "puzzle/services/UI_Common.h"

#include <functional>

namespace minigame_6 {

// A confirmation: the end button runs the action it was given, then both buttons close.
class AttentionPop : public UI_Common {
public:
    UIPanelName GetName() override { return UIPanelName::AttentionPop; }
    void Show(const PanelArgs& args) override;
    void SetAction(std::function<void()> action) { endAction = std::move(action); }
    void ClickEnd();
    void ClickClose();

    static void Describe(host::script::Class<AttentionPop>& c);

    std::function<void()> endAction;

protected:
    void InitComponent() override;
};

}  // namespace minigame_6
