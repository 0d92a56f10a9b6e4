#pragma once

#include "puzzle/services/UIEnum.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {
class Component;
class GameObject;
class Sprite;
class Transform;
}  // namespace host

namespace minigame_6 {

// One boxed argument of a panel's Show: a flag, a number, or an action to run later.
using PanelArg = std::variant<bool, int32_t, std::function<void()>>;
// A panel's Show arguments: absent, or a small array.
using PanelArgs = std::optional<std::vector<PanelArg>>;
using SpriteCallback = std::function<void(const std::shared_ptr<host::Sprite>&)>;

// The argument at `index` when it is there and of type T.
template <typename T>
std::optional<T> PanelArgAt(const PanelArgs& args, size_t index) {
    if (!args || index >= args->size()) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&(*args)[index])) {
        return *value;
    }
    return std::nullopt;
}

// What every panel offers the panel manager and the other panels.
class UIInterface {
public:
    virtual ~UIInterface() = default;

    virtual UIPanelName GetName() = 0;
    virtual void Show(const PanelArgs& args) = 0;
    virtual void Close() = 0;
    virtual bool IsVisible() const = 0;
    virtual host::GameObject* GetGameObject() = 0;
    virtual void LoadSprite(const std::string& atlas, const std::string& sprite, SpriteCallback callback) = 0;
    virtual host::Transform* findChild(host::Transform* parent, const std::string& path) = 0;
    virtual host::Transform* findChild(const std::string& path) = 0;
    virtual void SetActive(host::Component* component, bool active) = 0;
    virtual void hideChildren(host::Component* component) = 0;
    virtual void activeChildren(host::Component* component) = 0;
};

}  // namespace minigame_6
