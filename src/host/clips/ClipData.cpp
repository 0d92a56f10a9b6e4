/*
 * Turns JSON text into clip data and samples it. ReadJson fills a new object through Parse, which
 * reads the part names before the clips because ReadClip orders and checks each clip's key frames
 * against them. The first error found stops the reading with an exception, to which ReadJson adds
 * the data's name. Sample relies on what reading has settled: key lists sorted by time and not
 * empty.
 */
#include "host/clips/ClipData.h"

#include "host/core/Error.h"
#include "host/core/Log.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace host::clips {

namespace {

using nlohmann::json;

float Number(const json& value, const char* what) {
    if (!value.is_number()) {
        Fail("{} is not a number", what);
    }
    const float number = value.get<float>();
    // Checked after the conversion, because a valid JSON number can be too large for a float: 1e39
    // becomes infinite here.
    if (!std::isfinite(number)) {
        Fail("{} is not finite", what);
    }
    return number;
}

Vector2 Pair(const json& value, const char* what) {
    if (!value.is_array() || value.size() != 2) {
        Fail("{} is not a pair of numbers", what);
    }
    return {Number(value[0], what), Number(value[1], what)};
}

Color ColorOf(const json& value) {
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        return {Number(value[0], "a colour"), Number(value[1], "a colour"), Number(value[2], "a colour"),
                value.size() == 4 ? Number(value[3], "a colour") : 1.0f};
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        const bool alpha = text.size() == 9;
        if (text.size() == 7 || alpha) {
            if (text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                // The length and digit checks leave std::stoul six or eight hex digits, so it
                // cannot throw and the result fits 32 bits. "#FF000080" gives 0xFF000080: the
                // upper 24 bits are the colour FF0000, the low byte is alpha 128 / 255, about 0.5.
                const uint32_t bits = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
                return alpha ? Color::FromHex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f)
                             : Color::FromHex(bits);
            }
        }
    }
    Fail("{} is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", value.dump());
}

// A key frame starts as the one before it and takes what it names.
KeyFrame ReadKey(const json& value, const KeyFrame& previous) {
    static constexpr std::array<std::string_view, 6> kFields{"t", "sprite", "pos", "rot", "scale", "color"};
    // An unknown field is an error, so that a misspelt "colour" is reported instead of quietly
    // keeping the previous colour.
    for (const auto& [field, unused] : value.items()) {
        if (std::find(kFields.begin(), kFields.end(), field) == kFields.end()) {
            Fail("a key frame names \"{}\", which is none of \"{}\"", field, fmt::join(kFields, "\", \""));
        }
    }
    KeyFrame key = previous;
    // A missing "t" becomes a JSON null, which Number rejects: time is the one field not carried
    // over from the key before.
    key.time = Number(value.value("t", json()), "a key frame's time \"t\"");
    // Null clears the sprite and so hides the part, while leaving the field out keeps the previous
    // sprite.
    if (auto it = value.find("sprite"); it != value.end()) {
        key.sprite = it->is_null() ? std::string() : it->get<std::string>();
    }
    if (auto it = value.find("pos"); it != value.end()) {
        key.position = Pair(*it, "\"pos\"");
    }
    if (auto it = value.find("rot"); it != value.end()) {
        key.rotation = Number(*it, "\"rot\"");
    }
    if (auto it = value.find("scale"); it != value.end()) {
        key.scale = it->is_number() ? Vector2(Number(*it, "\"scale\"")) : Pair(*it, "\"scale\"");
    }
    if (auto it = value.find("color"); it != value.end()) {
        key.color = ColorOf(*it);
    }
    return key;
}

Clip ReadClip(const std::string& name, const json& value, const std::vector<std::string>& parts) {
    if (!value.is_object()) {
        Fail("clip '{}' is not an object", name);
    }
    Clip clip;
    clip.name = name;
    clip.duration = Number(value.value("duration", json()), "a clip's \"duration\"");
    if (clip.duration < 0) {
        Fail("clip '{}' has a negative duration", name);
    }
    const json keys = value.value("keys", json::object());
    // Walks the data's part list rather than the JSON keys, so that the clip's parts come out in
    // draw order.
    for (const std::string& part : parts) {
        auto it = keys.find(part);
        if (it == keys.end()) {
            continue;
        }
        if (!it->is_array() || it->empty()) {
            Fail("the key frames of part '{}' in clip '{}' are not a list", part, name);
        }
        // In time order first, so that each key frame takes what it leaves out from the one before it in time.
        std::vector<const json*> raw;
        for (const json& k : *it) {
            if (!k.is_object()) {
                Fail("a key frame is not an object");
            }
            // Checked before the sort, because the comparison reads "t" without asking whether it
            // is there or is a number.
            Number(k.value("t", json()), "a key frame's time \"t\"");
            raw.push_back(&k);
        }
        // Stable, so keys of equal time stay as written and make a jump: with keys at 0, 0.3, 0.3
        // and 0.5, Sample mixes towards the first 0.3 key and from 0.3 on starts at the second.
        std::stable_sort(raw.begin(), raw.end(),
                         [](const json* a, const json* b) { return (*a)["t"].get<float>() < (*b)["t"].get<float>(); });
        PartKeys track{part, {}};
        KeyFrame previous;
        for (const json* k : raw) {
            previous = ReadKey(*k, previous);
            track.keys.push_back(previous);
        }
        clip.parts.push_back(std::move(track));
    }
    // The loop above passes over names that "parts" lacks. They must fail here, as
    // ClipPlayer::Pose uses a part's position in that list as an index.
    for (const auto& [part, unused] : keys.items()) {
        if (std::find(parts.begin(), parts.end(), part) == parts.end()) {
            Fail("clip '{}' animates part '{}', which \"parts\" does not list", name, part);
        }
    }
    for (const json& e : value.value("events", json::array())) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            Fail("an event of clip '{}' has no name", name);
        }
        clip.events.push_back({Number(e.value("t", json()), "an event's time \"t\""), e["name"].get<std::string>()});
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

std::shared_ptr<ClipData> ClipData::FromJson(std::string name, std::string_view json) {
    try {
        return ReadJson(std::move(name), json);
    } catch (const Error& e) {
        LogError("{}", e.what());
        return nullptr;
    }
}

std::shared_ptr<ClipData> ClipData::ReadJson(std::string name, std::string_view text) {
    auto data = std::make_shared<ClipData>();
    data->setName(name);
    // The JSON library throws its own exceptions for a value of the wrong type, such as a number
    // as "atlas"; catching std::exception turns them into the same named error.
    try {
        data->Parse(text);
    } catch (const std::exception& e) {
        Fail("broken clip data '{}': {}", name, e.what());
    }
    return data;
}

void ClipData::Parse(std::string_view text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Fail("not a JSON object");
    }
    atlas_ = root.value("atlas", std::string());
    for (const json& part : root.value("parts", json::array())) {
        if (!part.is_string()) {
            Fail("a part name is not a text");
        }
        parts_.push_back(part.get<std::string>());
    }
    if (auto it = root.find("bounds"); it != root.end()) {
        if (!it->is_array() || it->size() != 4) {
            Fail("\"bounds\" is not [x, y, width, height]");
        }
        bounds_ = Rect{Number((*it)[0], "bounds"), Number((*it)[1], "bounds"), Number((*it)[2], "bounds"),
                       Number((*it)[3], "bounds")};
    }
    const json clips = root.value("clips", json::object());
    if (!clips.is_object() || clips.empty()) {
        Fail("no \"clips\"");
    }
    for (const auto& [clipName, clip] : clips.items()) {
        clips_.push_back(ReadClip(clipName, clip, parts_));
    }
}

// The pointer leads into clips_, which nothing changes after Parse, so it holds for as long as
// this object lives. A player's tracks keep such pointers.
const Clip* ClipData::Find(std::string_view clip) const {
    for (const Clip& c : clips_) {
        if (c.name == clip) {
            return &c;
        }
    }
    return nullptr;
}

std::string ClipData::SpritePath(const std::string& sprite) const {
    return atlas_.empty() ? sprite : atlas_ + "/" + sprite;
}

// Mixes the last key at or before `time` with the first one after it; outside the keys, the
// nearest one is returned as it is. With scale 0.2 at 0 and 1 at 0.3, time 0.15 gives f = 0.5 and
// scale 0.6. `part.keys` must not be empty.
KeyFrame ClipData::Sample(const PartKeys& part, float time) {
    const auto& keys = part.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const KeyFrame& k) { return t < k.time; });
    if (next == keys.begin()) {
        return keys.front();
    }
    const KeyFrame& a = *(next - 1);
    if (next == keys.end() || next->time <= a.time) {
        return a;
    }
    const KeyFrame& b = *next;
    const float f = (time - a.time) / (b.time - a.time);
    KeyFrame mixed = a;
    mixed.time = time;
    mixed.position = a.position + (b.position - a.position) * f;
    // Degrees are mixed as plain numbers: 0 to 720 makes two full turns, and 350 to 10 goes back
    // through 180.
    mixed.rotation = a.rotation + (b.rotation - a.rotation) * f;
    mixed.scale = a.scale + (b.scale - a.scale) * f;
    mixed.color = Color::Lerp(a.color, b.color, f);
    return mixed;
}

}  // namespace host::clips
