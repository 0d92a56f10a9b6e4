/*
 * Start finds the text on the same object and fits it once by force; after that Update compares
 * the string every frame and measures again only when it differs from lastText. A change to the
 * width limits or to bestFit alone therefore shows at the next text change or forced call.
 */
#include "puzzle/screens/TextWidthCtrl.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <algorithm>

namespace minigame_6 {

TextWidthCtrl::TextWidthCtrl() {
    UseHooks(host::kUpdate);
}

void TextWidthCtrl::Start() {
    targetText = gameObject().GetComponent<host::Text>();
    if (targetText) {
        lastText = targetText->text();
    }
    UpdateTextSize(true);
}

void TextWidthCtrl::UpdateTextSize(bool force) {
    if (!targetText) {
        return;
    }
    if (!force && targetText->text() == lastText) {
        return;
    }
    auto* rect = dynamic_cast<host::RectTransform*>(&targetText->transform());
    if (!rect) {
        return;
    }
    const auto least = static_cast<float>(textSizeMinWidth);
    rect->setSizeDelta({least, rect->sizeDelta().y});
    // Best fit stays off while the width is measured, so font shrinking plays no part in it; the
    // configured setting returns at the end.
    targetText->setResizeTextForBestFit(false);
    lastText = targetText->text();
    const float wanted = targetText->preferredWidth();
    // With the default limits, a preferred width of 60 leaves 100, 320 gives 320 and 720 gives
    // 500.
    if (wanted > least) {
        rect->setSizeDelta({std::min(wanted, static_cast<float>(textSizeMaxWidth)), rect->sizeDelta().y});
    }
    targetText->setResizeTextForBestFit(bestFit);
}

void TextWidthCtrl::Describe(host::script::Class<TextWidthCtrl>& c) {
    c.Extends<host::Component>();
    c.Field("textSizeMinWidth", &TextWidthCtrl::textSizeMinWidth);
    c.Field("textSizeMaxWidth", &TextWidthCtrl::textSizeMaxWidth);
    c.Field("bestFit", &TextWidthCtrl::bestFit);
    c.Method("UpdateTextSize", &TextWidthCtrl::UpdateTextSize);
}

}  // namespace minigame_6
