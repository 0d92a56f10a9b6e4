#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

namespace host {
class Image;
namespace clips {
class ClipGraphic;
}
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// A finished picture, shown whole with its glow; a tap goes back to the collection.
class JigsawCompletedPop : public UI_Common {
public:
    static constexpr const char* kClassName = "JigsawCompletedPop";
    static void Describe(host::script::Class<JigsawCompletedPop>& c);

    UIPanelName GetName() override { return UIPanelName::JigsawCompletedPop; }
    // args: [picture index].
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void ClickClose();

protected:
    void InitComponent() override;

private:
    host::Ref<host::Image> img_finish;
    host::Ref<host::clips::ClipGraphic> spine_1, spine_2;
};

}  // namespace minigame_6
