/*
 * Keeps a material's values in one map from name to variant. Every setter ends in Set, which
 * stores or replaces an entry, while the typed getters look the name up and hand back a fallback
 * or an empty result when the entry is absent or holds another kind. FloatOr also asks the shader
 * before it settles for the caller's fallback.
 */
#include "host/render/Material.h"

#include "host/core/Error.h"

namespace host {

// A null shader becomes the default one. The body reads the member, since the parameter has been
// moved from by then.
Material::Material(std::shared_ptr<Shader> shader) : shader_(shader ? std::move(shader) : Shader::Default()) {
    setName(shader_->name());
}

// The map is copied, so later sets on one material don't reach the other; the shader and any
// textures stay shared through their pointers.
Material::Material(const Material& other) : Asset(other), shader_(other.shader_), properties_(other.properties_) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

void Material::SetVectorArray(std::string_view name, std::vector<glm::vec4> values) {
    // 64 values pass and 65 fail.
    if (values.size() > kMaxArrayLength) {
        Fail("vector array {} holds {} values; at most {} reach a shader", name, values.size(), kMaxArrayLength);
    }
    Set(name, std::move(values));
}

void Material::SetStencil(float id, float compare, float pass, float fail, float readMask, float writeMask) {
    SetFloat("_Stencil", id);
    SetFloat("_StencilComp", compare);
    SetFloat("_StencilOp", pass);
    SetFloat("_StencilOpFail", fail);
    SetFloat("_StencilReadMask", readMask);
    SetFloat("_StencilWriteMask", writeMask);
}

std::vector<glm::vec4> Material::GetVectorArray(std::string_view name) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) {
        return {};
    }
    const auto* value = std::get_if<std::vector<glm::vec4>>(&it->second);
    return value ? *value : std::vector<glm::vec4>{};
}

float Material::FloatOr(std::string_view name, float fallback) const {
    auto it = properties_.find(name);
    if (it != properties_.end()) {
        if (const float* value = std::get_if<float>(&it->second)) {
            return *value;
        }
    }
    // Reached for an unset name and also for one that holds a vector or texture.
    return shader_->DefaultFloat(name, fallback);
}

const std::shared_ptr<Material>& Material::DefaultUI() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Default());
    return material;
}

void Material::setShader(std::shared_ptr<Shader> shader) {
    // Neither the properties nor the name taken from the first shader change here.
    shader_ = shader ? std::move(shader) : Shader::Default();
}

void Material::Set(std::string_view name, Value value) {
    if (name.empty()) {
        Fail("a material property needs a name");
    }
    // Replacing the whole variant lets a name change kind: SetFloat after SetVector leaves a
    // float, and GetVector then returns its fallback.
    if (auto it = properties_.find(name); it != properties_.end()) {
        it->second = std::move(value);
    } else {
        properties_.emplace(std::string(name), std::move(value));
    }
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) {
        return fallback;
    }
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

glm::vec4 Material::GetVector(std::string_view name, const glm::vec4& fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) {
        return fallback;
    }
    const glm::vec4* value = std::get_if<glm::vec4>(&it->second);
    return value ? *value : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) {
        return nullptr;
    }
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&it->second);
    return value ? *value : nullptr;
}

}  // namespace host
