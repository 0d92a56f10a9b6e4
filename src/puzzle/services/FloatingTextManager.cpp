/*
 * Shows a toast by activating its background and running one tween sequence: hold, fold, then a
 * callback that hides it again. The `show` flag spans the whole run: ShowText sets it and the
 * callback clears it, so a text asked for in between is dropped, not queued.
 */
#include "puzzle/services/FloatingTextManager.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace minigame_6 {

namespace {

constexpr float kShowSeconds = 1.0f;
constexpr float kFoldSeconds = 0.4f;

}  // namespace

void FloatingTextManager::ShowText(const std::string& text) {
    if (show || !Img_Bg || !Text_Tip) {
        return;
    }
    show = true;
    Text_Tip->setText(text);
    Img_Bg->gameObject().SetActive(true);
    host::Transform& background = Img_Bg->transform();
    // Only y goes to zero; x and z keep their current scale, so the background flattens without
    // narrowing.
    const glm::vec3 folded(background.localScale().x, 0.0f, background.localScale().z);
    host::tween::Tween::Sequence()
        .AppendInterval(kShowSeconds)
        .Append(host::tween::Scale(background, folded, kFoldSeconds))
        .AppendCallback(host::Bind(this,
                                   [](FloatingTextManager& self) {
                                       // Tested again because this runs about 1.4 seconds after
                                       // ShowText (1.0 hold plus 0.4 fold); `show` is cleared
                                       // either way.
                                       if (self.Img_Bg) {
                                           self.Img_Bg->gameObject().SetActive(false);
                                           // Undoes the fold, which left y at 0; otherwise the
                                           // next toast would be active but flat.
                                           self.Img_Bg->transform().setLocalScale(glm::vec3(1.0f));
                                       }
                                       self.show = false;
                                   }))
        .SetTarget(this);
}

void FloatingTextManager::Describe(host::script::Class<FloatingTextManager>& c) {
    c.Extends<host::Component>();
    c.Saved("Img_Bg", &FloatingTextManager::Img_Bg);
    c.Saved("Text_Tip", &FloatingTextManager::Text_Tip);
    c.Method("ShowText", &FloatingTextManager::ShowText);
    c.Method("TestShow", &FloatingTextManager::TestShow);
}

}  // namespace minigame_6
