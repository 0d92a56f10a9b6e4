#include "framework/Util.h"

#include "host/core/DateTime.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/graph/Transform.h"
#include "host/input/EventSystem.h"
#include "host/input/PointerEventData.h"
#include "host/physics/Collider2D.h"
#include "host/platform/Application.h"
#include "host/render/SpriteRenderer.h"
#include "host/tween/Shortcut.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace Vossel {

namespace {

constexpr int kFloatDigitsScale = 100;  // Float keeps two decimals
constexpr int kShiftMask = 31;
constexpr float kHiddenOffset = 10000.0f;

// Moving nothing out of sight is a script's mistake, reported as one.
void RequireTransform(const host::Transform* transform, std::string_view member) {
    if (!transform) {
        host::Fail("{}: no transform given", member);
    }
}

UtilSettings& MutableSettings() {
    static UtilSettings settings;
    return settings;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

template <typename I>
I ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    I value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        host::Fail("Value was either too large or too small for the integer type: '{}'", text);
    }
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        host::Fail("Input string was not in a correct format: '{}'", text);
    }
    return value;
}

// The general conversion to an integer: numbers round half to even, texts parse as decimals.
template <typename I>
I ToInteger(const nlohmann::json& value) {
    if (value.is_null()) {
        return 0;
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        if (n < std::numeric_limits<I>::min() || n > std::numeric_limits<I>::max()) {
            host::Fail("Value was either too large or too small for the integer type: {}", n);
        }
        return static_cast<I>(n);
    }
    if (value.is_number()) {
        const double rounded = std::nearbyint(value.get<double>());
        if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<I>::min()) ||
            rounded >= -static_cast<double>(std::numeric_limits<I>::min())) {
            host::Fail("Value was either too large or too small for the integer type: {}", value.get<double>());
        }
        return static_cast<I>(rounded);
    }
    if (value.is_string()) {
        return ParseInteger<I>(value.get_ref<const std::string&>());
    }
    host::Fail("Unable to cast a {} to an integer", value.type_name());
}

double ToDouble(const nlohmann::json& value) {
    if (value.is_null()) {
        return 0;
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        std::string_view text = Trim(value.get_ref<const std::string&>());
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        double parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            host::Fail("Input string was not in a correct format: '{}'", text);
        }
        return parsed;
    }
    host::Fail("Unable to cast a {} to a number", value.type_name());
}

}  // namespace

void Util::Configure(UtilSettings settings) {
    MutableSettings() = std::move(settings);
}

const UtilSettings& Util::settings() {
    return MutableSettings();
}

int32_t Util::Int(const nlohmann::json& value) {
    return ToInteger<int32_t>(value);
}

int64_t Util::Long(const nlohmann::json& value) {
    return ToInteger<int64_t>(value);
}

float Util::Float(const nlohmann::json& value) {
    const double asFloat = static_cast<float>(ToDouble(value));
    return static_cast<float>(std::nearbyint(asFloat * kFloatDigitsScale) / kFloatDigitsScale);
}

float Util::Random(float min, float max) {
    return host::Random::Engine().Range(min, max);
}

int32_t Util::Random(int32_t min, int32_t max) {
    return host::Random::Engine().Range(min, max);
}

std::string Util::Uid(const std::string& text) {
    const size_t underscore = text.rfind('_');
    return underscore == std::string::npos ? text : text.substr(underscore + 1);
}

int64_t Util::GetTime() {
    const int64_t epoch = host::DateTime::FromUnixSeconds(0).ticks();
    return (host::DateTime::UtcNow().ticks() - epoch) / host::TimeSpan::kTicksPerMillisecond;
}

std::string Util::float_to_str(float value) {
    return fmt::format("{}", value);
}

std::string Util::int_to_str(int64_t value) {
    return std::to_string(value);
}

int32_t Util::bit_shift(int32_t base, int32_t shift) {
    if (shift > 0) {
        return static_cast<int32_t>(static_cast<uint32_t>(base) << (shift & kShiftMask));
    }
    const int64_t amount = -static_cast<int64_t>(shift);
    return base >> (amount & kShiftMask);
}

void Util::Log(const std::string& text) {
    host::Log::Write(host::LogType::Log, text);
}

void Util::LogWarning(const std::string& text) {
    host::Log::Write(host::LogType::Warning, text);
}

void Util::LogError(const std::string& text) {
    host::Log::Write(host::LogType::Error, text);
}

host::GameObject* Util::Child(host::Transform* node, const std::string& path) {
    if (!node) {
        return nullptr;
    }
    host::Transform* found = node->Find(path);
    return found ? &found->gameObject() : nullptr;
}

host::GameObject* Util::Peer(host::Transform* node, const std::string& path) {
    return node ? Child(node->parent(), path) : nullptr;
}

int32_t Util::GetValidChildCount(host::Transform* transform) {
    int32_t count = 0;
    for (host::Transform* child : transform ? transform->children() : std::vector<host::Transform*>{}) {
        count += child->gameObject().activeSelf() ? 1 : 0;
    }
    return count;
}

void Util::ClearChild(host::Transform* transform) {
    if (!transform) {
        return;
    }
    for (int32_t i = transform->childCount() - 1; i >= 0; --i) {
        host::World::Instance().Destroy(&transform->GetChild(i)->gameObject());
    }
}

void Util::SetActiveX(host::Transform* transform, bool on) {
    RequireTransform(transform, "SetActiveX");
    glm::vec3 p = transform->localPosition();
    p.x = on ? 0.0f : kHiddenOffset;
    transform->setLocalPosition(p);
}

void Util::SetActiveY(host::Transform* transform, bool on) {
    RequireTransform(transform, "SetActiveY");
    glm::vec3 p = transform->localPosition();
    p.y = on ? 0.0f : kHiddenOffset;
    transform->setLocalPosition(p);
}

void Util::ActiveChildren(host::Transform* transform, bool on) {
    if (!transform) {
        return;
    }
    const auto children = transform->children();
    for (host::Transform* child : children) {
        child->gameObject().SetActive(on);
    }
}

void Util::AdjustBoxCollider2D(host::GameObject* object, float offsetX, float offsetY, float sizeX, float sizeY) {
    auto* box = object ? object->GetComponent<host::BoxCollider2D>() : nullptr;
    if (!box) {
        return;
    }
    box->offset = {offsetX, offsetY};
    box->size = {sizeX, sizeY};
}

void Util::FadeGroup(host::Transform* transform, float alpha, float duration) {
    if (!transform) {
        return;
    }
    for (host::SpriteRenderer* renderer : transform->gameObject().GetComponentsInChildren<host::SpriteRenderer>()) {
        if (!renderer->enabled()) {
            continue;
        }
        host::tween::PropertyTween<float>(
            *renderer, host::tween::Property::Alpha, [](host::SpriteRenderer& r) { return r.color.a; },
            [](host::SpriteRenderer& r, float a) { r.color.a = a; }, alpha, duration);
    }
}

host::GameObject* Util::GetTopRaycastObject(float x, float y) {
    host::PointerEventData pointer;
    pointer.position = {x, y};
    const auto hits = host::EventSystem::Instance().RaycastAll(pointer);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

float Util::PlayVideo(host::GameObject*, bool) {
    return 0.0f;
}

bool Util::NetAvailable() {
    return host::Application::internetReachability() != host::NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return host::Application::internetReachability() == host::NetworkReachability::ViaLocalAreaNetwork;
}

std::string Util::SystemLanguage() {
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"en", "English"},
        {"de", "German"},
        {"fr", "French"},
        {"es", "Spanish"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"nl", "Dutch"},
        {"pl", "Polish"},
        {"tr", "Turkish"},
        {"sv", "Swedish"},
        {"th", "Thai"},
        {"vi", "Vietnamese"},
        {"id", "Indonesian"},
        {"ar", "Arabic"},
    };
    const char* lang = std::getenv("LANG");
    const std::string_view code = lang ? lang : "";
    for (const auto& [prefix, name] : kLanguages) {
        if (code.starts_with(prefix)) {
            return name;
        }
    }
    return code.empty() || code == "C" || code.starts_with("C.") ? "English" : "Unknown";
}

}  // namespace Vossel
