#pragma once

#include "host/core/Math.h"
#include "host/graph/Asset.h"
#include "host/render/Shader.h"
#include "host/render/Texture.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// A shader with named values for it: floats, 4-float vectors and textures. Materials are shared by reference
// (every graphic using one sees a change); copying makes an independent one. Properties stay when the shader
// is swapped, so that a material can change shader by name and keep its stencil and colour values.
class Material : public Asset {
public:
    using Value = std::variant<float, glm::vec4, std::shared_ptr<Texture>, std::vector<glm::vec4>>;

    explicit Material(std::shared_ptr<Shader> shader);
    // A new material of the shader found by that name (an unknown name logs and falls back).
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    // The material UI graphics draw with when they have none of their own.
    static const std::shared_ptr<Material>& DefaultUI();

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& c) { Set(name, glm::vec4(c.r, c.g, c.b, c.a)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }
    void SetInt(std::string_view name, int32_t value) { Set(name, static_cast<float>(value)); }
    // The stencil floats in one call: reference, compare code, pass and fail operations, read and write masks.
    void SetStencil(float id, float compare, float pass, float fail, float readMask, float writeMask);
    // Up to kMaxArrayLength vectors; shaders declare the uniform array at that length or less.
    void SetVectorArray(std::string_view name, std::vector<glm::vec4> values);
    static constexpr size_t kMaxArrayLength = 64;

    bool HasProperty(std::string_view name) const { return properties_.find(name) != properties_.end(); }
    // The stored value, or `fallback` when the property is unset or of another kind.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::vector<glm::vec4> GetVectorArray(std::string_view name) const;
    // A property's value: set on the material, else the shader's default, else `fallback`.
    float FloatOr(std::string_view name, float fallback) const;

    const std::map<std::string, Value, std::less<>>& properties() const { return properties_; }

private:
    void Set(std::string_view name, Value value);

    std::shared_ptr<Shader> shader_;
    std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace host
