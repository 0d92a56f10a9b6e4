/*
 * Switches a subtree between its own colours and a greyed look. Awake records the colours by
 * instance ID before anything is recoloured, and DOBatch then derives both states from that
 * record, so repeated calls do not wear the colours down. A DOBatch made before Awake just stores
 * the state, which Awake applies.
 */
#include "ui/effects/EnableBatch.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/widgets/Image.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"
#include "ui/effects/UITextureLine.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr host::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr host::Color kDisabledEffect{0.35f, 0.35f, 0.35f, 1.0f};
constexpr float kDarkImage = 0.05f;

host::Color WithAlpha(host::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

// Mean distance of red, green and blue from one grey value; alpha does not count.
float EnableBatch::ColorAppro(const host::Color& color, float value) {
    return (std::fabs(color.r - value) + std::fabs(color.g - value) + std::fabs(color.b - value)) / 3.0f;
}

void EnableBatch::Batch(host::GameObject* object, bool enabled) {
    if (!object) {
        return;
    }
    if (auto* batch = object->GetComponent<EnableBatch>()) {
        // An object that was never greyed has nothing to restore, so enabling it adds no
        // component.
        batch->DOBatch(enabled);
    } else if (!enabled) {
        object->AddComponent<EnableBatch>()->DOBatch(false);
    }
}

template <typename T, typename Get>
void EnableBatch::Record(Get get) {
    // Inactive children are included, so that parts shown later have a record too.
    for (T* item : gameObject().GetComponentsInChildren<T>(true)) {
        dict_manual[item->GetInstanceID()] = get(*item);
    }
}

void EnableBatch::Awake() {
    Record<host::Image>([](host::Image& image) { return image.color(); });
    Record<host::Text>([](host::Text& text) { return text.color(); });
    Record<host::Shadow>([](host::Shadow& shadow) { return shadow.effectColor; });
    Record<UITextureLine>([](UITextureLine& line) { return line.OutlineColor; });
    m_binited = true;
    DOBatch(m_bEnabled);
}

template <typename T, typename Set>
void EnableBatch::Recolor(Set set, host::Color disabled) {
    for (T* item : gameObject().GetComponentsInChildren<T>(true)) {
        const auto recorded = dict_manual.find(item->GetInstanceID());
        if (recorded != dict_manual.end()) {
            set(*item, m_bEnabled ? recorded->second : disabled);
        }
    }
}

void EnableBatch::DOBatch(bool enabled) {
    m_bEnabled = enabled;
    if (!m_binited) {
        return;
    }
    constexpr float kExact = std::numeric_limits<float>::denorm_min();
    for (host::Image* image : gameObject().GetComponentsInChildren<host::Image>(true)) {
        const auto recorded = dict_manual.find(image->GetInstanceID());
        // An image added after Awake has no record: it turns plain white or grey, losing its own
        // colour.
        if (recorded == dict_manual.end()) {
            image->setColor(enabled ? kWhite : s_gray);
            continue;
        }
        const host::Color& c = recorded->second;
        // Greying keeps the recorded alpha and has three cases. An image exactly at the grey value
        // stays as it is, pure white becomes grey, and any other tint goes almost black: (1, 1, 1,
        // 0.5) turns into (0.6, 0.6, 0.6, 0.5), but (1, 0, 0, 0.5) into (0.05, 0.05, 0.05, 0.5).
        if (enabled || ColorAppro(c, s_gray.r) <= kExact) {
            image->setColor(c);
        } else if (ColorAppro(c, 1.0f) <= kExact) {
            image->setColor(WithAlpha(s_gray, c.a));
        } else {
            image->setColor({kDarkImage, kDarkImage, kDarkImage, c.a});
        }
    }
    Recolor<host::Shadow>(
        [](host::Shadow& shadow, const host::Color& color) {
            shadow.effectColor = color;
            shadow.RefreshGraphic();
        },
        kDisabledEffect);
    // The outline takes the colour at its graphic's next mesh rebuild.
    Recolor<UITextureLine>([](UITextureLine& line, const host::Color& color) { line.OutlineColor = color; },
                           kDisabledEffect);
    Recolor<host::Text>([](host::Text& text, const host::Color& color) { text.setColor(color); }, kWhite);
}

void EnableBatch::Describe(host::script::Class<EnableBatch>& c) {
    c.Extends<host::Component>();
    c.Saved("m_bEnabled", &EnableBatch::m_bEnabled);
    c.Method("DOBatch", &EnableBatch::DOBatch);
    c.Static("Batch", &EnableBatch::Batch);
}

}  // namespace ui
