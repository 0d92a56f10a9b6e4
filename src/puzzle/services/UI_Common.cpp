/*
 * Gives panels their shared behaviour: set-up at the first show, look-ups that return null when an
 * object is absent, tweens, and the back key. The key works in two steps. A registered panel
 * receives the event, then OnBackKey searches backKeyWanted_ for the visible panel drawn last and
 * calls its DefaultClose, so receiver and closer may differ. Show adds a panel to that static
 * list; closing, releasing or destroying it takes it off and hands a free key to another listed
 * panel. TakeBackPress limits the effect to one taker per frame.
 */
#include "puzzle/services/UI_Common.h"

#include "host/core/Time.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteAtlas.h"
#include "host/script/Class.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Button.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/Selectable.h"
#include "puzzle/services/ResourceManager.h"
#include "ui/effects/EnableBatch.h"

#include <algorithm>

namespace minigame_6 {

namespace {

constexpr float kAppearStartScale = 0.4f;
constexpr float kAppearOvershoot = 1.08f;
constexpr float kAppearGrowSeconds = 0.25f;
constexpr float kAppearFadeSeconds = 0.16f;
constexpr float kAppearSettleSeconds = 0.1f;
constexpr const char* kPressScaleClass = "UIButtonScale";

void SetChildrenActive(host::Component* component, bool active) {
    if (!component) {
        return;
    }
    for (host::Transform* child : component->transform().children()) {
        child->gameObject().SetActive(active);
    }
}

// Where a transform comes in the draw order: its sibling index at each level from the root down. A later path
// draws over an earlier one, and a child over its parent.
std::vector<int32_t> DrawPath(const host::Transform& t) {
    std::vector<int32_t> path;
    for (const host::Transform* at = &t; at; at = at->parent()) {
        path.push_back(at->GetSiblingIndex());
    }
    // Collected from the leaf upwards, so reversed for comparison from the root. Vectors compare
    // element by element and a longer one comes after its own prefix: {0, 2, 1} is later than {0,
    // 2}, its parent, and earlier than {0, 3}.
    std::ranges::reverse(path);
    return path;
}

}  // namespace

void UI_Common::Show(const PanelArgs&) {
    gameObject().SetActive(true);
    if (!isInit) {
        // Set before the call, so a Show made from within InitComponent does not start the set-up
        // again.
        isInit = true;
        InitComponent();
    }
    // Removing before adding moves a panel shown again to the newest place and keeps it from being
    // listed twice.
    std::erase(backKeyWanted_, host::Ref<UI_Common>(this));
    backKeyWanted_.emplace_back(this);
    // A holder that let the key go during the back key's own broadcast still counts as registered until the
    // broadcast ends, but no longer holds it.
    if (!MyEventHandler::HasHandlersLeft(kBackKeyEvent)) {
        HoldBackKey();
    }
}

// Unlike Show, this registers without asking whether another panel holds the key; the flag only
// stops a second registration of the same panel.
void UI_Common::TakeBackKey() {
    if (!holdsBackKey_) {
        HoldBackKey();
    }
}

void UI_Common::HoldBackKey() {
    MyEventHandler::Register(kBackKeyEvent, BackKeyHandler());
    holdsBackKey_ = true;
}

// Hidden before the key is released: PassFreeBackKey looks for a visible panel, and one nested
// under this panel must already count as hidden by then.
void UI_Common::Close() {
    gameObject().SetActive(false);
    UnregisterBackKey();
}

void UI_Common::DefaultClose() {
    Close();
}

void UI_Common::UnregisterBackKey() {
    holdsBackKey_ = false;
    if (MyEventHandler::IsEventRegistered(kBackKeyEvent)) {
        MyEventHandler::Unregister(kBackKeyEvent, BackKeyHandler());
    }
    // Off the list before the key is passed on; a panel that releases the key while still visible
    // could otherwise get it straight back.
    std::erase(backKeyWanted_, host::Ref<UI_Common>(this));
    PassFreeBackKey();
}

void UI_Common::PassFreeBackKey() {
    // A panel shown while another held the key would never get it once that one let go: the screen a game
    // returns to would not answer the key. So a free key goes to the newest of them still on screen.
    if (MyEventHandler::HasHandlersLeft(kBackKeyEvent)) {
        return;
    }
    // Empty references must go first, as the loop below dereferences the entries it visits.
    std::erase_if(backKeyWanted_, [](const host::Ref<UI_Common>& panel) { return !panel; });
    for (auto it = backKeyWanted_.rbegin(); it != backKeyWanted_.rend(); ++it) {
        if ((*it)->IsVisible()) {
            (*it)->HoldBackKey();
            return;
        }
    }
}

void UI_Common::OnDestroy() {
    // A destroyed panel must not keep the back key from every later panel.
    UnregisterBackKey();
}

void UI_Common::OnBackKey(const MyEventHandler::Data&) {
    // Whichever panel holds the key, the press goes to the panel on top of the screen: a pop-up opened over
    // another answers first, whatever the order the panels were first shown in.
    UI_Common* top = TopBackKeyPanel();
    // The panel is tested first so that a press with nothing to close is not taken from others
    // polling in the same frame.
    if (top && TakeBackPress()) {
        top->DefaultClose();
    }
}

UI_Common* UI_Common::TopBackKeyPanel() {
    UI_Common* top = nullptr;
    std::vector<int32_t> topPath;
    for (const host::Ref<UI_Common>& panel : backKeyWanted_) {
        if (!panel || !panel->IsVisible()) {
            continue;
        }
        std::vector<int32_t> path = DrawPath(panel->transform());
        if (!top || path > topPath) {
            top = panel.get();
            topPath = std::move(path);
        }
    }
    return top;
}

// Marks the frame as used whether or not a key is down, so call it only once a press is known and
// will be acted on.
bool UI_Common::TakeBackPress() {
    const int64_t frame = host::Time::frameSerial();
    if (backPressFrame_ == frame) {
        return false;
    }
    backPressFrame_ = frame;
    return true;
}

bool UI_Common::IsVisible() const {
    return gameObject().activeInHierarchy();
}

void UI_Common::LoadSprite(const std::string& atlas, const std::string& sprite, SpriteCallback callback) {
    ResourceManager::Instance().LoadSprite(
        atlas, sprite,
        host::Bind(this, [callback = std::move(callback)](UI_Common&, const std::shared_ptr<host::Sprite>& loaded) {
            // An empty std::function throws when called, so a load without a callback is let pass
            // here.
            if (callback) {
                callback(loaded);
            }
        }));
}

host::Transform* UI_Common::findChild(host::Transform* parent, const std::string& path) {
    return parent ? parent->Find(path) : nullptr;
}

host::Transform* UI_Common::findChild(const std::string& path) {
    return findChild(&transform(), path);
}

host::GameObject* UI_Common::findObject(host::Transform* parent, const std::string& path) {
    host::Transform* found = findChild(parent, path);
    return found ? &found->gameObject() : nullptr;
}

void UI_Common::SetActive(host::Component* component, bool active) {
    if (component) {
        component->gameObject().SetActive(active);
    }
}

void UI_Common::SetActive(host::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void UI_Common::hideChildren(host::Component* component) {
    SetChildrenActive(component, false);
}

void UI_Common::activeChildren(host::Component* component) {
    SetChildrenActive(component, true);
}

void UI_Common::clearChildren(host::Transform* parent) {
    if (!parent) {
        return;
    }
    for (host::Transform* child : parent->children()) {
        // The new name keeps a look-up by the old one from returning a child that is on its way
        // out.
        child->gameObject().setName("deleting");
        host::World::Instance().Destroy(&child->gameObject());
    }
}

// Listeners add up: calling this twice on one button runs both actions, so a panel that binds on
// each show needs RemoveClick first. A target without a Button is ignored.
void UI_Common::AddClick(host::Transform* target, std::function<void()> action) {
    if (auto* button = target ? target->gameObject().GetComponent<host::Button>() : nullptr) {
        button->onClick.AddListener(std::move(action));
    }
}

void UI_Common::RemoveClick(host::Transform* target) {
    if (auto* button = target ? target->gameObject().GetComponent<host::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
    }
}

void UI_Common::SetAlpha(host::Graphic* graphic, float alpha) {
    if (graphic) {
        host::Color color = graphic->color();
        color.a = alpha;
        graphic->setColor(color);
    }
}

// Start values are set at once, so the body is not seen at full size before the tween begins. With
// target_scale 0.8 the body goes from 0.32 to 0.864 in 0.25 s and back to 0.8 in 0.1 s; Join
// starts the fade together with the growth, so the mask is done after 0.16 s.
void UI_Common::AppearAnim(host::Transform* node_info, host::Image* img_mask, float target_scale, float target_alpha) {
    if (!node_info || !img_mask) {
        return;
    }
    SetAlpha(img_mask, 0.0f);
    node_info->setLocalScale(glm::vec3(kAppearStartScale * target_scale));
    host::tween::Tween::Sequence()
        .Append(host::tween::Scale(*node_info, kAppearOvershoot * target_scale, kAppearGrowSeconds))
        .Join(host::tween::Fade(*img_mask, target_alpha, kAppearFadeSeconds))
        .Append(host::tween::Scale(*node_info, target_scale, kAppearSettleSeconds))
        .SetTarget(node_info);
}

void UI_Common::SetEnabled(host::GameObject* object, bool enabled, bool only_block) {
    if (!object) {
        return;
    }
    if (auto* selectable = object->GetComponent<host::Selectable>()) {
        selectable->setInteractable(enabled);
    } else if (auto* graphic = object->GetComponent<host::Graphic>()) {
        graphic->raycastTarget = enabled;
    }
    // With enabled false and only_block true the batch gets true: input stops, while the batch is
    // treated as for an enabled object. The "light" child below still follows enabled alone.
    ui::EnableBatch::Batch(object, enabled || only_block);
    if (host::Transform* light = object->transform().Find("light")) {
        light->gameObject().SetActive(enabled);
    }
    if (const host::ClassInfo* pressScale = host::ClassRegistry::Instance().Find(kPressScaleClass)) {
        if (host::Component* component = object->GetComponent(*pressScale)) {
            component->setEnabled(enabled);
        }
    }
}

template <typename V>
host::tween::Tween UI_Common::CountTween(std::function<void(V)> onValue, V start, V end, float duration,
                                         std::function<void()> onComplete, host::tween::Ease ease) {
    // Both lambdas outlive this call and must see one value, so it lives in a shared_ptr and not
    // in a local: the getter first reads start, then what the setter last stored.
    auto value = std::make_shared<V>(start);
    auto tween = host::tween::Tween::To<V>([value] { return *value; },
                                           [value, onValue = std::move(onValue)](const V& v) {
                                               *value = v;
                                               if (onValue) {
                                                   onValue(v);
                                               }
                                           },
                                           end, duration);
    tween.SetEase(ease).SetTarget(this);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
    return tween;
}

host::tween::Tween UI_Common::ScrollValue(std::function<void(int32_t)> onValue, int32_t start, int32_t end,
                                          float duration, std::function<void()> onComplete, host::tween::Ease ease) {
    return CountTween<int32_t>(std::move(onValue), start, end, duration, std::move(onComplete), ease);
}

host::tween::Tween UI_Common::ScrollValue(std::function<void(float)> onValue, float start, float end, float duration,
                                          std::function<void()> onComplete, host::tween::Ease ease) {
    return CountTween<float>(std::move(onValue), start, end, duration, std::move(onComplete), ease);
}

void UI_Common::Describe(host::script::Class<UI_Common>& c) {
    c.Extends<host::Component>();
    c.Field("isInit", &UI_Common::isInit);
    c.Property("IsVisible", &UI_Common::IsVisible);
    // These point to virtual members, so a script's call reaches the panel's own override.
    c.Method("Close", &UI_Common::Close);
    c.Method("DefaultClose", &UI_Common::DefaultClose);
    c.Method("UnregisterBackKey", &UI_Common::UnregisterBackKey);
}

}  // namespace minigame_6
