#pragma once

#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/tween/Tween.h"
#include "puzzle/services/MyEventHandler.h"
#include "puzzle/services/UIInterface.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Graphic;
class Image;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// Base of every panel, pop-up and board item: the one-time child look-up at the first show, child and sprite
// helpers, and the back key. The first panel shown while nobody holds the back key holds its event until it
// closes, releases it or is destroyed; each press goes to the shown panel drawn on top of the others.
class UI_Common : public host::Component, public UIInterface {
public:
    static constexpr const char* kBackKeyEvent = "GetBackKeyDown";

    UI_Common() = default;

    // Panels override these.
    UIPanelName GetName() override { return UIPanelName::LoadingPanel; }
    void Show(const PanelArgs& args) override;
    virtual void DefaultClose();
    virtual void UnregisterBackKey();
    void Close() override;
    host::GameObject* GetGameObject() override { return &gameObject(); }

    bool IsVisible() const override;
    void LoadSprite(const std::string& atlas, const std::string& sprite, SpriteCallback callback) override;
    host::Transform* findChild(host::Transform* parent, const std::string& path) override;
    host::Transform* findChild(const std::string& path) override;
    // The scene object at `path` below `parent` (or this panel), or none.
    host::GameObject* findObject(host::Transform* parent, const std::string& path);
    host::GameObject* findObject(const std::string& path) { return findObject(&transform(), path); }
    template <typename T>
    T* getChild(host::Transform* parent, const std::string& path) {
        host::Transform* child = findChild(parent, path);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* getChild(const std::string& path) {
        return getChild<T>(&transform(), path);
    }
    void SetActive(host::Component* component, bool active) override;
    void SetActive(host::GameObject* object, bool active);
    void hideChildren(host::Component* component) override;
    void activeChildren(host::Component* component) override;
    void clearChildren(host::Transform* parent);

    void AddClick(host::Transform* target, std::function<void()> action);
    void RemoveClick(host::Transform* target);
    static void SetAlpha(host::Graphic* graphic, float alpha);

    // The pop-up entrance: the body grows from 0.4 past its size and settles while the dim image fades in.
    void AppearAnim(host::Transform* node_info, host::Image* img_mask, float target_scale, float target_alpha);
    static void SetEnabled(host::GameObject* object, bool enabled, bool only_block);

    void OnDestroy() override;
    static void Describe(host::script::Class<UI_Common>& c);

    // One press of the back key does one thing: the first of the back-key event and the panels' own polls of
    // Escape to take the frame's press acts on it, the others find it taken.
    static bool TakeBackPress();

    bool isInit = false;

protected:
    virtual void InitComponent() {}
    // Puts this panel on top of the back key's holders even when another panel holds it: the next press
    // reaches this panel alone, and once it closes the key goes back to the holder below.
    void TakeBackKey();

    host::tween::Tween ScrollValue(std::function<void(int32_t)> onValue, int32_t start, int32_t end, float duration,
                                   std::function<void()> onComplete = {},
                                   host::tween::Ease ease = host::tween::Ease::OutQuad);
    host::tween::Tween ScrollValue(std::function<void(float)> onValue, float start, float end, float duration,
                                   std::function<void()> onComplete = {},
                                   host::tween::Ease ease = host::tween::Ease::OutQuad);

private:
    template <typename V>
    host::tween::Tween CountTween(std::function<void(V)> onValue, V start, V end, float duration,
                                  std::function<void()> onComplete, host::tween::Ease ease);
    void OnBackKey(const MyEventHandler::Data& data);
    MyEventHandler::GameEventHandler BackKeyHandler() { return {this, &UI_Common::OnBackKey}; }

    void HoldBackKey();
    static void PassFreeBackKey();

    static inline int64_t backPressFrame_ = -1;
    // The visible one of these drawn over the others, which a press of the back key reaches.
    static UI_Common* TopBackKeyPanel();

    // The panels shown and answering the back key (not released), oldest first.
    static inline std::vector<host::Ref<UI_Common>> backKeyWanted_;
    bool holdsBackKey_ = false;
};

}  // namespace minigame_6
