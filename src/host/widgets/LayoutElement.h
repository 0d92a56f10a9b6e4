/*
 * Stores size requests for one rectangle and hands them to the layout through the LayoutSource
 * getters. The setters share one change check, and a real change marks the layout for a later
 * rebuild, as do enabling, disabling and moving to another parent. The getters return stored
 * values, so this source needs no input pass before it is read.
 */
#pragma once

#include "host/graph/Component.h"
#include "host/widgets/LayoutSource.h"

namespace host {

namespace script {
template <typename T>
class Class;
}

// Overrides the sizes a rectangle asks of its parent's layout, or takes it out of that layout. A value below 0
// leaves the size to the other sources.
class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }
    void setMinWidth(float v) { Set(minWidth_, v); }
    void setMinHeight(float v) { Set(minHeight_, v); }
    void setPreferredWidth(float v) { Set(preferredWidth_, v); }
    void setPreferredHeight(float v) { Set(preferredHeight_, v); }
    void setFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void setFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void setLayoutPriority(int32_t v) { Set(layoutPriority_, v); }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int32_t layoutPriority() const override { return layoutPriority_; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    static void Describe(script::Class<LayoutElement>& c);

private:
    // Setting an equal value marks nothing, so repeating a setter each frame starts no layout.
    template <typename V>
    void Set(V& field, V value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    bool ignoreLayout_ = false;
    // A new element has no say in any size until a value is set. 0 does count as a request.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // One above the LayoutSource default of 0, so a size set here beats a source of that priority
    // even when it is smaller.
    int32_t layoutPriority_ = 1;
};

}  // namespace host
