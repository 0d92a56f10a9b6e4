/*
 * Shows one finished picture at its sprite's native size with two clips over it, then leads back
 * to the collection. Show takes the back key and starts the sprite load; DefaultClose and a tap
 * both end in ClickClose, which closes the pop-up and then calls JigsawPanel::ShowAfterPicture.
 */
#include "puzzle/screens/JigsawCompletedPop.h"

#include "host/clips/ClipGraphic.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/widgets/Image.h"
#include "puzzle/screens/JigsawAssets.h"
#include "puzzle/screens/JigsawPanel.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"

#include <algorithm>

namespace minigame_6 {

void JigsawCompletedPop::Describe(host::script::Class<JigsawCompletedPop>& c) {
    c.Extends<UI_Common>();
    c.Method("ClickClose", &JigsawCompletedPop::ClickClose);
}

void JigsawCompletedPop::InitComponent() {
    img_finish = getChild<host::Image>("img_finish");
    spine_1 = getChild<host::clips::ClipGraphic>("spine_1");
    spine_2 = getChild<host::clips::ClipGraphic>("spine_2");
    AddClick(&transform(), [this] { ClickClose(); });
    if (host::Transform* tips = findChild("txt_tips")) {
        PlayTipsPulse(*tips);
    }
}

void JigsawCompletedPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    TakeBackKey();
    // A missing index counts as 0 and others are clamped: -3 gives 0, JIGSAW_COUNT gives the last
    // picture.
    const int32_t picture = std::clamp(PanelArgAt<int32_t>(args, 0).value_or(0), 0, DataManager::JIGSAW_COUNT - 1);
    // The callback holds a reference to the image, not the panel, and checks it because the sprite
    // may arrive late.
    host::Ref<host::Image> finish = img_finish;
    LoadSprite(JigsawAssets::kPictureAtlas, JigsawAssets::PictureSprite(picture),
               [finish](const std::shared_ptr<host::Sprite>& sprite) {
                   if (finish && sprite) {
                       finish->setSprite(sprite);
                       finish->SetNativeSize();
                   }
               });
    if (spine_1) {
        spine_1->Play("zaopian-guang", false);
    }
    if (spine_2) {
        spine_2->Play("zaopian-lizi", false);
    }
}

void JigsawCompletedPop::ClickClose() {
    Close();
    JigsawPanel::ShowAfterPicture();
}

void JigsawCompletedPop::DefaultClose() {
    ClickClose();
}

}  // namespace minigame_6
