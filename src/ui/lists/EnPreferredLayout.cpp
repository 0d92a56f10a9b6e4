/*
 * Measures a row or column of elements and fits the component's own rect to the result. Stack adds
 * up the lengths, and places the elements if `align` is set; Flush turns the total into a size and
 * applies it through Resize. Awake records the starting size and makes the first pass, then Update
 * repeats Flush until `setted` goes up. SetDirty and AddElt lower that flag again, and a manual
 * Flush also restarts the count.
 */
#include "ui/lists/EnPreferredLayout.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <algorithm>

namespace ui {

namespace {
constexpr int32_t kHorizontal = 0;
constexpr int32_t kVertical = 1;
constexpr int32_t kSettleFrames = 2;  // recomputations after which the layout rests
}  // namespace

void EnPreferredLayout::Awake() {
    m_rectTrans = dynamic_cast<host::RectTransform*>(&transform());
    if (m_rectTrans) {
        oriWidth = preferredWidth = m_rectTrans->rect().width;
        oriHeight = preferredHeight = m_rectTrans->rect().height;
    }
    // The template's gaps belong to the second element on.
    if (childSpacing.size() < childElts.size()) {
        // Three elements with gaps {5, 8} get {0, 5, 8}, so that index i is the gap in front of
        // element i. Only one zero goes in; a list that is still too short is filled up with
        // `spacing` below.
        childSpacing.insert(childSpacing.begin(), 0.0f);
    }
    while (childSpacing.size() < childElts.size()) {
        childSpacing.push_back(spacing);
    }
    Flush(true);
}

void EnPreferredLayout::Update() {
    if (!setted) {
        Flush(false);
    }
}

// Returns the total length on the stacking axis and 0 on the other. Vertical example: upper 10,
// heights 20 and 30, a gap of 5 and lower 10 place the elements at -10 and -35 and return 75.
host::Vector2 EnPreferredLayout::Stack() {
    if (layoutType != kHorizontal && layoutType != kVertical) {
        return host::Vector2(0.0f);
    }
    const bool vertical = layoutType == kVertical;
    float cursor = vertical ? upper : left;
    bool first = true;
    for (size_t i = 0; i < childElts.size(); ++i) {
        host::RectTransform* elt = childElts[i].get();
        if (!elt || !elt->gameObject().activeSelf()) {
            continue;
        }
        // The first active element gets no gap, whatever its index. The others look theirs up by
        // index in `childElts`, so an inactive element takes its own gap away with it; an index
        // past the end of the list, as after AddElt, counts as 0.
        const float gap = first ? 0.0f : (i < childSpacing.size() ? childSpacing[i] : 0.0f);
        first = false;
        auto* text = elt->gameObject().GetComponent<host::Text>();
        const host::Vector2 at = elt->anchoredPosition();
        float length = 0.0f;
        if (vertical) {
            if (align) {
                // Negated because the stack runs downwards while anchored y grows upwards.
                elt->setAnchoredPosition({at.x, -(cursor + gap)});
            }
            length = (text ? text->preferredHeight() : elt->rect().height) * elt->localScale().y;
        } else {
            if (align) {
                elt->setAnchoredPosition({cursor + gap, at.y});
            }
            if (text) {
                // A horizontal text has its rect widened or narrowed to its content, even without
                // `align`; a vertical one is only measured.
                elt->setSizeDelta({text->preferredWidth(), elt->sizeDelta().y});
            }
            length = (text ? text->preferredWidth() : elt->rect().width) * elt->localScale().x;
        }
        cursor += gap + length;
    }
    cursor += vertical ? lower : right;
    return vertical ? host::Vector2(0.0f, cursor) : host::Vector2(cursor, 0.0f);
}

// Needs a non-null `m_rectTrans`, which Flush checks first. A layout group of the same axis on the
// parent then recalculates its input, so that it takes in the new size.
void EnPreferredLayout::Resize(int axis, float size) const {
    m_rectTrans->SetSizeWithCurrentAnchors(
        axis == 0 ? host::RectTransform::Axis::Horizontal : host::RectTransform::Axis::Vertical, size);
    host::Transform* parent = m_rectTrans->parent();
    if (!parent) {
        return;
    }
    if (axis == 0) {
        if (auto* group = parent->gameObject().GetComponent<host::HorizontalLayoutGroup>()) {
            group->CalculateLayoutInputHorizontal();
        }
    } else if (auto* group = parent->gameObject().GetComponent<host::VerticalLayoutGroup>()) {
        group->CalculateLayoutInputVertical();
    }
}

void EnPreferredLayout::Flush(bool manual) {
    // Leaves before the frame count is touched, so a layout that is disabled or has no parent does
    // not settle, and Update goes on trying.
    if (!enabled() || !m_rectTrans || !m_rectTrans->parent()) {
        return;
    }
    if (manual) {
        setted = false;
        dirtyCount = 0;
    }
    if (parentLayout && parentLayout.get() != this) {
        // The parent goes first, so one that stacks this rect measures it before this pass resizes
        // it; the repeated passes let it catch up.
        parentLayout->Flush(manual);
    }
    host::Vector2 size = Stack();
    // The default of -1, like any value up to 1, means no minimum.
    if (minSize > 1.0f) {
        float& along = layoutType == kHorizontal ? size.x : size.y;
        along = std::max(along, minSize);
    }
    if (is_reduce) {
        // Applied in each pass, also below the size at waking. An empty stack has length 0 and
        // leaves the rect as it is.
        if (size.x > 0.0f) {
            Resize(0, size.x);
        } else if (size.y > 0.0f) {
            Resize(1, size.y);
        }
    }
    // The thresholds are the size at waking: past them the rect follows its content.
    if (size.x > preferredWidth) {
        // Without `is_reduce` the rect does not come back down: woken at 100, a stack of 140 sets
        // 140, and a later one of 90 changes nothing.
        Resize(0, size.x);
    }
    if (size.y > preferredHeight) {
        Resize(1, size.y);
    }
    // The count runs 1, 2, 3 and the third pass settles the layout. A manual pass is itself the
    // first of the three.
    if (!alwaysDirty && ++dirtyCount > kSettleFrames) {
        setted = true;
    }
}

void EnPreferredLayout::SetDirty() {
    _setDirty();
    preferredWidth = oriWidth;
    preferredHeight = oriHeight;
}

void EnPreferredLayout::_setDirty() {
    dirtyCount = 0;
    setted = false;
}

// Restarts the layout even for a null or known element, which is then not added.
void EnPreferredLayout::AddElt(host::RectTransform* elt) {
    SetDirty();
    const bool known = std::any_of(childElts.begin(), childElts.end(), [elt](const auto& e) { return e.get() == elt; });
    if (elt && !known) {
        childElts.emplace_back(elt);
    }
}

// Leaves `childSpacing` and the settled state alone: later elements take the gap of their new
// index, and a layout at rest closes up only at its next Flush.
void EnPreferredLayout::RemoveElt(host::RectTransform* elt) {
    auto found = std::find_if(childElts.begin(), childElts.end(), [elt](const auto& e) { return e.get() == elt; });
    if (found != childElts.end()) {
        childElts.erase(found);
    }
}

void EnPreferredLayout::Describe(host::script::Class<EnPreferredLayout>& c) {
    using E = EnPreferredLayout;
    c.Extends<host::Component>();
    c.Field("childElts", &E::childElts);
    c.Field("childSpacing", &E::childSpacing);
    c.Field("parentLayout", &E::parentLayout);
    c.Field("is_reduce", &E::is_reduce);
    c.Field("align", &E::align);
    c.Field("layoutType", &E::layoutType);
    c.Field("spacing", &E::spacing);
    c.Field("left", &E::left);
    c.Field("right", &E::right);
    c.Field("upper", &E::upper);
    c.Field("lower", &E::lower);
    c.Field("alwaysDirty", &E::alwaysDirty);
    c.Saved("minSize", &E::minSize);
    c.WriteOnly("minSize", [](E& e, float value) { e.minSize = value; });
    c.Method("SetDirty", &E::SetDirty);
    c.Method("AddElt", &E::AddElt);
    c.Method("RemoveElt", &E::RemoveElt);
    c.Method("Flush", &E::Flush);
}

}  // namespace ui
