/*
 * Takes a script table of integer lists into CFGAlpha and lets a script function decide which
 * points of the image can be hit. SetAlphaData converts keys and values through the strict helpers
 * above it, whose failures end the import and go to the log instead of the caller.
 * IsRaycastLocationValid turns a screen point into whole coordinates from the lower left corner
 * and returns what checkFunc answers.
 */
#include "ui/lists/AlphaBtnImage.h"

#include "framework/LogWriter.h"
#include "host/core/Error.h"
#include "host/render/Camera.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/script/TableEntries.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace ui {

namespace {

constexpr double kLowestInt = -2147483648.5;
constexpr double kHighestInt = 2147483647.5;

// A script number as an int: the nearest one, a half to the even one. NaN, the infinities and numbers beyond
// an int cannot be converted.
int32_t ToInt(double number, const std::string& shown) {
    // Negating the whole test also rejects NaN, for which both comparisons are false. The upper
    // bound is excluded because 2147483647.5 would round up past the largest int.
    if (!(number > kLowestInt && number < kHighestInt)) {
        host::Fail("{} cannot be converted to an int", shown);
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(number));
}

int32_t ToInt(const nlohmann::json& value) {
    if (!value.is_number()) {
        host::Fail("{} is not a number", value.dump());
    }
    return ToInt(value.get<double>(), value.dump());
}

int32_t KeyToInt(const nlohmann::json& key) {
    if (key.is_number()) {
        return ToInt(key);
    }
    const std::string text = key.is_string() ? key.get<std::string>() : key.dump();
    size_t used = 0;
    double number = 0;
    try {
        number = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text must be consumed: "12" passes, while "12a" stops after two characters and
    // fails.
    if (used == 0 || used != text.size()) {
        host::Fail("the key {} is not a number", text);
    }
    return ToInt(number, text);
}

// A key or value of the script table as a plain value; a function or an object cannot be one.
nlohmann::json Plain(const host::script::Handle& value) {
    try {
        return value.As<nlohmann::json>();
    } catch (const host::script::ArgumentError& e) {
        host::Fail("{} cannot be converted", e.got);
    }
}

}  // namespace

void AlphaBtnImage::SetAlphaData(host::script::Table t) {
    if (!t) {
        return;
    }
    // Each entry converts on its own, so that a bad one ends the walk with the entries before it kept.
    try {
        for (const auto& [keyHandle, valueHandle] : host::script::EntriesOf(t)) {
            const nlohmann::json key = Plain(keyHandle);
            const nlohmann::json value = Plain(valueHandle);
            const std::string shown = key.is_string() ? key.get<std::string>() : key.dump();
            // An empty script table can arrive as an empty object, so it is accepted and stored as
            // an empty list.
            if (!value.is_array() && !(value.is_object() && value.empty())) {
                host::Fail("the entry {} is not a table", shown);
            }
            std::vector<int32_t> values;
            for (const auto& item : value) {
                values.push_back(ToInt(item));
            }
            // Skipped before the key is converted, so a bad key on such an entry raises no error.
            if (values.size() % 2 != 0) {
                continue;  // pairs only
            }
            // Keys are compared after conversion, so 1 and "1" collide, as does a key kept from an
            // earlier call. The list already stored stays.
            if (!CFGAlpha.emplace(KeyToInt(key), std::move(values)).second) {
                host::Fail("the key {} is already present", shown);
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
    // The local point is relative to the pivot; adding size times pivot moves the origin to the
    // corner. In a 100 by 40 rect with a centred pivot, (-50, -20) becomes (0, 0).
    const glm::vec2 p = local + glm::vec2(rect.width, rect.height) * rectTransform().pivot();
    int32_t x = 0;
    int32_t y = 0;
    // Sliced images do not stretch evenly, so their point stays in rect units. The size checks
    // also keep the divisions below from dividing by zero.
    if (type() == Type::Sliced || !sprite() || rect.width <= 0 || rect.height <= 0) {
        x = static_cast<int32_t>(p.x);
        y = static_cast<int32_t>(p.y);
    } else {
        // Scales to sprite pixels: 30 on a rect 100 wide showing a sprite 200 wide gives 60.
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
