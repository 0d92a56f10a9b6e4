#include "host/render/Shader.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unordered_map>

namespace host {

namespace {

// The version directive follows the opening parenthesis directly, because GLSL ES wants it on the
// first line of the source.
constexpr const char* kDefaultVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
)";

constexpr const char* kDefaultFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _Color;
}
)";

std::unordered_map<std::string, std::shared_ptr<Shader>>& Known() {
    static std::unordered_map<std::string, std::shared_ptr<Shader>> known = [] {
        std::unordered_map<std::string, std::shared_ptr<Shader>> map;
        // Put into the map by hand: calling Add here would enter Known again while its static is
        // still being initialised.
        auto fallback = std::make_shared<Shader>(std::string(Shader::kDefaultName), kDefaultVertex, kDefaultFragment);
        map.emplace(fallback->name(), fallback);
        return map;
    }();
    return known;
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : vertex_(std::move(vertexSource)), fragment_(std::move(fragmentSource)) {
    setName(std::move(name));
    // Searches the members, since the parameters were moved from. It is a plain text search, so a
    // mention in a shader comment counts too.
    usesUnitPixels_ =
        vertex_.find(kUnitPixels) != std::string::npos || fragment_.find(kUnitPixels) != std::string::npos;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& known = Known();
    if (auto it = known.find(std::string(name)); it != known.end()) {
        return it->second;
    }
    LogError("unknown shader '{}'; drawing with {}", name, kDefaultName);
    return Default();
}

// The shader must not be null. One already held under the same name is replaced, though existing
// pointers to it stay valid.
void Shader::Add(std::shared_ptr<Shader> shader) {
    Known()[shader->name()] = std::move(shader);
}

std::shared_ptr<Shader> Shader::FromText(std::string name, std::string_view text) {
    std::string vertex;
    std::string fragment;
    std::string* stage = nullptr;
    std::map<std::string, float, std::less<>> defaults;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further newline, find gives npos and the minimum turns that into the text's
        // end, so an unterminated last line is still read.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("#pragma vertex")) {
            stage = &vertex;
        } else if (line.starts_with("#pragma fragment")) {
            stage = &fragment;
        } else if (line.starts_with("#pragma default ")) {
            std::istringstream in{std::string(line.substr(16))};
            std::string property;
            float value = 0.0f;
            if (in >> property >> value) {
                defaults[property] = value;
            }
        } else if (stage) {
            stage->append(line).push_back('\n');
        }
        if (end == text.size()) {
            break;
        }
    }
    if (vertex.empty() || fragment.empty()) {
        LogError("shader {} lacks a {} stage", name, vertex.empty() ? "vertex" : "fragment");
        return nullptr;
    }
    auto shader = std::make_shared<Shader>(std::move(name), std::move(vertex), std::move(fragment));
    shader->defaults_ = std::move(defaults);
    return shader;
}

int32_t Shader::AddFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    int32_t added = 0;
    std::error_code error;
    // With the error code, a missing folder ends the loop without throwing, and the count stays 0.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".shader") {
            continue;
        }
        const auto text = files::ReadText(it->path());
        // Names are relative with forward slashes: "UI/Glow.shader" inside the folder becomes
        // "UI/Glow".
        std::string name = fs::relative(it->path(), folder).replace_extension().generic_string();
        if (auto shader = text ? FromText(name, *text) : nullptr) {
            Add(std::move(shader));
            ++added;
        } else if (!text) {
            LogError("cannot read shader {}", it->path().string());
        }
    }
    return added;
}

float Shader::DefaultFloat(std::string_view property, float fallback) const {
    auto it = defaults_.find(property);
    return it == defaults_.end() ? fallback : it->second;
}

// Looked up once and kept, so replacing the default name through Add afterwards changes Find's
// answer but not this one.
const std::shared_ptr<Shader>& Shader::Default() {
    static const std::shared_ptr<Shader> fallback = Known().at(std::string(kDefaultName));
    return fallback;
}

}  // namespace host
