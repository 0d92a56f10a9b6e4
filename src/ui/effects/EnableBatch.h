#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"

#include <cstdint>
#include <unordered_map>

namespace host {
class GameObject;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Greys out a whole subtree (images, texts, shadows and outlines) and restores its own colours later. The
// colours are recorded once, when the component wakes, and every change of state recolours from that record.
class EnableBatch : public host::Component {
public:
    static inline const host::Color s_gray{0.6f, 0.6f, 0.6f, 1.0f};

    // Greys (`enabled` false) or restores the object's subtree, adding the component only to grey.
    static void Batch(host::GameObject* object, bool enabled);

    void DOBatch(bool enabled);
    void Awake() override;
    static void Describe(host::script::Class<EnableBatch>& c);

    bool m_bEnabled = true;
    bool m_binited = false;

protected:
    static float ColorAppro(const host::Color& color, float value);

private:
    // Texts, shadows and outlines: the recorded colour, or `disabled`; one without a record is left alone.
    template <typename T, typename Set>
    void Recolor(Set set, host::Color disabled);
    template <typename T, typename Get>
    void Record(Get get);

    std::unordered_map<int32_t, host::Color> dict_manual;
};

}  // namespace ui
