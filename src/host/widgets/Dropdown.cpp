/*
 * Keeps a list of options with one chosen index, and builds the open list on demand by copying a
 * template. Show makes a full-canvas blocker, then the list, then one item per option; an item's
 * toggle leads to Choose, which sets the value and hides everything. `list_` doubles as the open
 * state, so a second Show does nothing until Hide has cleared it.
 */
#include "host/widgets/Dropdown.h"

#include "host/graph/World.h"
#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"

#include <algorithm>

namespace host {

namespace {

// The path of `t` below `root` ("a/b"), or nothing when it is not below.
std::optional<std::string> PathBelow(const Transform& root, const Transform& t) {
    std::string path;
    for (const Transform* p = &t; p != &root; p = p->parent()) {
        if (!p) {
            return std::nullopt;
        }
        path = path.empty() ? p->gameObject().name() : p->gameObject().name() + "/" + path;
    }
    return path;
}

// The topmost canvas above or on `from`, enabled or not: the walk goes on to the end and the last
// one found wins.
Transform* CanvasRoot(Transform& from) {
    Transform* root = nullptr;
    for (Transform* t = &from; t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) {
            root = t;
        }
    }
    return root;
}

}  // namespace

void Dropdown::OptionData::Fields(script::RecordFields<OptionData>& f) {
    f("text", &OptionData::text);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) {
        options_.push_back({t});
    }
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Back to the first index without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get()) {
        // With no options, or an index outside them, the caption is emptied.
        const bool valid = value_ >= 0 && value_ < static_cast<int32_t>(options_.size());
        caption->setText(valid ? options_[static_cast<size_t>(value_)].text : std::string());
    }
}

void Dropdown::Set(int32_t value, bool notify) {
    // Clamped to the options: with three of them, 7 becomes 2 and -1 becomes 0. An unchanged value
    // neither refreshes the caption nor notifies.
    value = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int32_t>(options_.size()) - 1);
    if (value == value_) {
        return;
    }
    // Stored before the event, so listeners that read the value see the new one.
    value_ = value;
    RefreshShownValue();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

GameObject* Dropdown::MakeBlocker(Transform& canvasRoot) {
    GameObject* blocker = GameObject::Create("Blocker", &canvasRoot, true).get();
    auto& rect = static_cast<RectTransform&>(blocker->transform());
    // Anchors at opposite corners with no extra size make it cover the whole canvas root.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({0, 0});
    blocker->AddComponent<Image>()->setColor({0, 0, 0, 0});  // invisible, and still catches the tap
    blocker->AddComponent<Button>()->onClick.AddListener(this, [](Dropdown& d) { d.Hide(); });
    return blocker;
}

void Dropdown::Show() {
    if (list_ || !isActiveAndEnabled() || !IsInteractable() || !templateRect || !itemText) {
        return;
    }
    GameObject& original = templateRect->gameObject();
    Transform* item = &itemText->transform();
    // The item is the nearest object with a toggle at or above the item text. The climb stops at
    // the template itself, which gives an empty path and is refused below.
    while (item && item != &original.transform() && !item->gameObject().GetComponent<Toggle>()) {
        item = item->parent();
    }
    const auto itemPath = item ? PathBelow(original.transform(), *item) : std::nullopt;
    const auto labelPath = item ? PathBelow(*item, itemText->transform()) : std::nullopt;
    Transform* root = CanvasRoot(transform());
    // Checked before anything is created, so a bad template leaves no blocker behind. The paths
    // are dereferenced further down and rely on this check.
    if (!itemPath || !labelPath || itemPath->empty() || !root) {
        Fail("the drop-down's item text must lie inside an item of its template, under a canvas");
    }
    blocker_ = MakeBlocker(*root);
    GameObject* list = World::Instance().Instantiate(original, original.transform().parent(), false);
    list->setName("Dropdown List");
    list->transform().SetParent(root, true);
    list->SetActive(true);
    list_ = list;

    // Found by path inside the copy, so the items are made from the copy's own item and the
    // original template keeps its content.
    Transform* itemTemplate = list->transform().Find(*itemPath);
    auto& itemRect = static_cast<RectTransform&>(*itemTemplate);
    const float height = itemRect.rect().height;
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* copy = World::Instance().Instantiate(itemTemplate->gameObject(), itemTemplate->parent(), false);
        copy->setName("Item " + std::to_string(i) + ": " + options_[i].text);
        copy->SetActive(true);
        auto& r = static_cast<RectTransform&>(copy->transform());
        // Items are stacked downwards from the template item: at a height of 40, option 2 sits 80
        // lower.
        r.setAnchoredPosition(itemRect.anchoredPosition() - glm::vec2(0.0f, height * static_cast<float>(i)));
        // The label path is empty when the text sits on the toggle's own object.
        if (Transform* at = labelPath->empty() ? &copy->transform() : copy->transform().Find(*labelPath)) {
            if (Text* label = at->gameObject().GetComponent<Text>()) {
                label->setText(options_[i].text);
            }
        }
        if (auto* toggle = copy->GetComponent<Toggle>()) {
            // The mark is set silently and before the listener is added, so building the list
            // chooses nothing.
            toggle->SetIsOnWithoutNotify(static_cast<int32_t>(i) == value_);
            const auto index = static_cast<int32_t>(i);
            // The toggle's new state is ignored: tapping the chosen item switches it off, yet
            // still chooses it and closes the list.
            toggle->onValueChanged.AddListener(this, [index](Dropdown& d, bool) { d.Choose(index); });
        }
    }
    // Hidden only after the last copy is made; the copies take its place.
    itemTemplate->gameObject().SetActive(false);
}

void Dropdown::Choose(int32_t index) {
    // The value goes first, so onValueChanged listeners run while the list is still open.
    setValue(index);
    Hide();
}

// Does nothing when closed. List and blocker are checked separately, as either may already be
// gone.
void Dropdown::Hide() {
    if (GameObject* list = list_.get()) {
        World::Instance().Destroy(list);
    }
    if (GameObject* blocker = blocker_.get()) {
        World::Instance().Destroy(blocker);
    }
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Show();
    }
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnDisable() {
    // Both hang under the canvas root rather than this object, so they would stay on screen if not
    // removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Describe(script::Class<Dropdown>& c) {
    using D = Dropdown;
    c.Extends<Selectable>();
    // Options and value are saved by member pointer, past the clamping in Set; the caption refresh
    // therefore checks the index itself.
    c.Saved("options", &D::options_);
    c.Saved("value", &D::value_);
    c.Saved("template", &D::templateRect);
    c.Saved("captionText", &D::captionText);
    c.Saved("itemText", &D::itemText);
    c.Property("value", &D::value, &D::setValue);
    c.Property("onValueChanged", &D::onValueChanged);
    c.Property("expanded", &D::expanded);
    c.Property("optionCount", [](D& d) { return static_cast<int32_t>(d.options().size()); });
    c.Method("AddOptions", &D::AddOptions);
    c.Method("ClearOptions", &D::ClearOptions);
    c.Method("RefreshShownValue", &D::RefreshShownValue);
    c.Method("SetValueWithoutNotify", &D::SetValueWithoutNotify);
    c.Method("Show", &D::Show);
    c.Method("Hide", &D::Hide);
}

}  // namespace host
