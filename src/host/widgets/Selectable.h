#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"
#include "host/widgets/ColorBlock.h"

namespace host {

class Graphic;

namespace script {
template <typename T>
class Class;
}

// Base of the widgets a finger works: a state (normal, highlighted, pressed, selected, disabled) shown by tinting
// a target graphic with a colour block. It is interactable when its own switch and every canvas group above it
// allow (up to a group that ignores its parents). A press selects it. Tints fade in Update: a subclass that names
// its own hooks keeps kUpdate among them.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    Selectable() { UseHooks(kUpdate); }

    enum class Transition : int32_t { None = 0, ColorTint = 1 };
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void setTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors);
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    SelectionState currentSelectionState() const;
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    // Carries a tint fade on.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<Selectable>& c);

protected:
    // Shows a state, fading the tint over the colour block's fade time unless `instant`; subclasses may show more.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    // A tint fade under way: from, to, and the unscaled seconds it has run.
    Color fadeFrom_;
    Color fadeTo_;
    float fadeTime_ = -1.0f;
};

}  // namespace host
