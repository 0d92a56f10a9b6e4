#include "ui/lists/AlphaBtnImage.h"

#include "framework/LogWriter.h"
#include "host/core/Error.h"
#include "host/render/Camera.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace ui {

namespace {

// A script number as an int: the nearest one, a half to the even one.
int32_t ToInt(const nlohmann::json& value) {
    if (!value.is_number()) {
        host::Fail("{} is not a number", value.dump());
    }
    return static_cast<int32_t>(std::nearbyint(value.get<double>()));
}

int32_t KeyToInt(const std::string& key) {
    size_t used = 0;
    double number = 0;
    try {
        number = std::stod(key, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != key.size()) {
        host::Fail("the key {} is not a number", key);
    }
    return static_cast<int32_t>(std::nearbyint(number));
}

}  // namespace

void AlphaBtnImage::SetAlphaData(host::script::Table t) {
    if (!t) {
        return;
    }
    // Script tables arrive as JSON: keys 1..n make an array, any other keys an object with the keys as text.
    const nlohmann::json entries = t.As<nlohmann::json>();
    std::vector<std::pair<std::string, const nlohmann::json*>> walk;
    if (entries.is_array()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            walk.emplace_back(std::to_string(i + 1), &entries[i]);
        }
    } else if (entries.is_object()) {
        for (const auto& [key, value] : entries.items()) {
            walk.emplace_back(key, &value);
        }
    }
    try {
        for (const auto& [key, value] : walk) {
            if (!value->is_array() && !(value->is_object() && value->empty())) {
                host::Fail("the entry {} is not a table", key);
            }
            std::vector<int32_t> values;
            for (const auto& item : *value) {
                values.push_back(ToInt(item));
            }
            if (values.size() % 2 != 0) {
                continue;  // pairs only
            }
            if (!CFGAlpha.emplace(KeyToInt(key), std::move(values)).second) {
                host::Fail("the key {} is already present", key);
            }
        }
    } catch (const std::exception& e) {
        LogWriter::LuaPrint(std::string("SetAlphaData went wrong:") + e.what());
    }
}

bool AlphaBtnImage::IsRaycastLocationValid(const glm::vec2& screenPoint, const host::Camera* eventCamera) const {
    if (!checkFunc) {
        return false;
    }
    glm::vec2 local(0.0f);
    if (!host::RectTransform::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local)) {
        return false;
    }
    const host::Rect rect = GetPixelAdjustedRect();
    const glm::vec2 p = local + glm::vec2(rect.width, rect.height) * rectTransform().pivot();
    int32_t x = 0;
    int32_t y = 0;
    if (type() == Type::Sliced || !sprite() || rect.width <= 0 || rect.height <= 0) {
        x = static_cast<int32_t>(p.x);
        y = static_cast<int32_t>(p.y);
    } else {
        x = static_cast<int32_t>(std::floor(p.x * sprite()->rect().width / rect.width));
        y = static_cast<int32_t>(std::floor(p.y * sprite()->rect().height / rect.height));
    }
    return checkFunc.Invoke<bool>(x, y);
}

void AlphaBtnImage::Describe(host::script::Class<AlphaBtnImage>& c) {
    c.Extends<host::Image>();
    c.Method("SetAlphaData", &AlphaBtnImage::SetAlphaData);
    c.Method("SetCheckFunc", &AlphaBtnImage::SetCheckFunc);
    c.Method("IsRaycastLocationValid", [](AlphaBtnImage& self, glm::vec2 screenPoint, host::Camera* camera) {
        return self.IsRaycastLocationValid(screenPoint, camera);
    });
}

}  // namespace ui
