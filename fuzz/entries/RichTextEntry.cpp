#include "entries/Entries.h"

#include "host/assets/Register.h"
#include "host/clips/Register.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/render/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"
#include "ui/effects/EmojiText.h"
#include "ui/effects/HyperText.h"
#include "ui/effects/MixText.h"
#include "ui/effects/RegexHypertext.h"
#include "ui/effects/Register.h"

namespace vossel::fuzz {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr glm::vec2 kBox{420, 240};

// One of each rich text on a canvas, kept for the whole run as a chat window keeps its lines.
struct RichTexts {
    std::vector<host::Text*> texts;
    ui::LinksMixText* links = nullptr;

    RichTexts() {
        host::RegisterWidgetClasses();
        host::RegisterGraphClasses();
        host::clips::RegisterClipClasses();
        host::RegisterAssetTypes();
        ui::RegisterEffectClasses();
        host::World::Instance().Reset();
        host::Time::Reset();
        host::CanvasUpdates::Install();
        host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
        host::GameObject* canvas = host::GameObject::Create("Canvas", nullptr, true).get();
        canvas->AddComponent<host::Canvas>();
        const auto add = [&]<typename T>(T* /*type*/) {
            host::GameObject* o = host::GameObject::Create("Text", &canvas->transform(), true).get();
            static_cast<host::RectTransform&>(o->transform()).setSizeDelta(kBox);
            T* text = o->AddComponent<T>();
            texts.push_back(text);
            return text;
        };
        add(static_cast<host::Text*>(nullptr));
        add(static_cast<ui::MixText*>(nullptr));
        links = add(static_cast<ui::LinksMixText*>(nullptr));
        add(static_cast<ui::HyperText*>(nullptr));
        add(static_cast<ui::EmojiText*>(nullptr));
        add(static_cast<ui::RegexHypertext*>(nullptr));
        host::World::Instance().Frame(kFrame);
    }
};

}  // namespace

// A chat line from another player, shown by every rich text: the markup, the boxes, the links, the emoji and the
// addresses are all laid out and drawn into meshes.
void RichText(Input input) {
    static RichTexts scene;
    const std::string text(AsText(input));
    for (host::Text* t : scene.texts) {
        t->setText(text);
    }
    host::World::Instance().Frame(kFrame);
    for (const auto& link : scene.links->_mLinkInfos) {
        for (const host::Rect& box : link.Boxes) {
            scene.links->LinkAt({box.x + box.width / 2, box.y + box.height / 2});
        }
    }
    for (const auto& [start, length] : ui::RegexHypertext::FindAddresses(text)) {
        Require(start + length <= text.size(), "an address past the end of its text");
    }
}

}  // namespace vossel::fuzz
