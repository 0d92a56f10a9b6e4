/*
 * Turns JSON strings and number arrays into colours and vectors, with ParseColor handing its array
 * form to ParseVector and malformed shapes going to Fail.
 */
#include "host/script/Fields.h"

#include "host/core/Error.h"

namespace host::script {

Color ParseColor(const json& value) {
    if (value.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        const std::string text = value.get<std::string>();
        if (text.size() != 7 && text.size() != 9) {
            Fail("'{}' is no colour", text);
        }
        const uint32_t rgb = static_cast<uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16));
        // For "#FF000080" this is 0x80 / 255, an alpha of about 0.5.
        const float alpha =
            text.size() == 9 ? static_cast<float>(std::stoul(text.substr(7, 2), nullptr, 16)) / 255.0f : 1.0f;
        return Color::FromHex(rgb, alpha);
    }
    const glm::vec4 v = ParseVector(value, 4);
    // ParseVector leaves a missing fourth number at 0, so the size decides: [1, 0, 0] becomes
    // opaque.
    return {v.x, v.y, v.z, value.size() >= 4 ? v.w : 1.0f};
}

glm::vec4 ParseVector(const json& value, int size) {
    if (!value.is_array() || value.size() < 2 || static_cast<int>(value.size()) > std::max(size, 4)) {
        Fail("'{}' is no vector of {}", value.dump(), size);
    }
    // Omitted components stay 0: [5, 6] gives (5, 6, 0, 0).
    glm::vec4 v(0.0f);
    for (size_t i = 0; i < value.size() && i < 4; ++i) {
        v[static_cast<int>(i)] = value[i].get<float>();
    }
    return v;
}

}  // namespace host::script
