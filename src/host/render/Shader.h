#pragma once

#include "host/graph/Asset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace host {

// GLSL ES 3 source of one shader, known by name. The renderer compiles it when it first draws with it.
// Vertex inputs: a_position (location 0), a_normal (1), a_tangent (2), a_color (3), a_uv0..a_uv3 (4..7).
// Uniforms the renderer sets: u_projection (mat4), _MainTex (sampler at unit 0), and the material's properties.
class Shader : public Asset {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);

    // The shader of that name. An unknown name logs an error and gives the default UI shader, so that the
    // picture still shows.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds (or replaces) a shader that `Find` knows.
    static void Add(std::shared_ptr<Shader> shader);
    // Textured and tinted by the vertex colour: what UI graphics draw with unless told otherwise.
    static const std::shared_ptr<Shader>& Default();
    static constexpr std::string_view kDefaultName = "UI/Default";

    // A shader from one text: the vertex stage after a line "#pragma vertex", the fragment stage after a line
    // "#pragma fragment", and before them lines "#pragma default NAME VALUE" giving float properties that a
    // material has unless it sets them (render state such as "_ColorMask" is read this way).
    static std::shared_ptr<Shader> FromText(std::string name, std::string_view text);
    // Adds every "*.shader" file below `folder`, named by its path there without the extension
    // ("UI/stencil_mask_bottom"). Answers how many it added; broken files log an error.
    static int32_t AddFolder(const std::string& folder);
    float DefaultFloat(std::string_view property, float fallback) const;

    const std::string& vertexSource() const { return vertex_; }
    const std::string& fragmentSource() const { return fragment_; }
    // A shader that works in its mesh's own units declares `uniform float u_unitPixels;`: target pixels a unit
    // of the drawn object. Draws then batch only with neighbours of the same size.
    static constexpr std::string_view kUnitPixels = "u_unitPixels";
    bool usesUnitPixels() const { return usesUnitPixels_; }

private:
    std::string vertex_;
    std::string fragment_;
    std::map<std::string, float, std::less<>> defaults_;
    bool usesUnitPixels_ = false;
};

}  // namespace host
