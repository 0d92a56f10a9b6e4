#include "host/render/DrawList.h"

#include "host/render/Shader.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace host {

namespace {
// Points at or behind the eye are pushed this close in front of it, which throws them far off the screen.
constexpr float kNearestW = 1e-4f;
}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawList::Add(const Item& item) {
    if (!item.vertices || item.vertices->empty() || !(item.alpha > 0.0f)) {
        return;
    }
    const std::shared_ptr<Texture>& tex = item.texture ? item.texture : Texture::White();
    const std::shared_ptr<Material>& mat = item.material ? item.material : Material::DefaultUI();
    const glm::mat4& m = item.toTarget;
    const float unit = mat->shader() && mat->shader()->usesUnitPixels() ? glm::length(glm::vec3(m[0])) : 1.0f;
    if (batches_.empty() || batches_.back().texture != tex || batches_.back().material != mat ||
        batches_.back().clip != item.clip || batches_.back().unitPixels != unit) {
        batches_.push_back({tex, mat, item.clip, unit, static_cast<uint32_t>(vertices_.size()), 0});
    }
    const UIVertex neutral;
    const bool fade = item.alpha < 1.0f;
    const size_t start = vertices_.size();
    vertices_.insert(vertices_.end(), item.vertices->begin(), item.vertices->end());
    for (size_t i = start; i < vertices_.size(); ++i) {
        UIVertex& v = vertices_[i];
        // A perspective view hands projective positions: the divide by w gives pixels (1 for flat views).
        const glm::vec4 p = m * glm::vec4(v.position, 1.0f);
        v.position = glm::vec3(p) / std::max(p.w, kNearestW);
        if (fade) {
            v.color.a = static_cast<uint8_t>(static_cast<float>(v.color.a) * item.alpha + 0.5f);
        }
        if (item.channels != kAllChannels) {
            if (!(item.channels & kChannelUv1))
                v.uv1 = neutral.uv1;
            if (!(item.channels & kChannelUv2))
                v.uv2 = neutral.uv2;
            if (!(item.channels & kChannelUv3))
                v.uv3 = neutral.uv3;
            if (!(item.channels & kChannelNormal))
                v.normal = neutral.normal;
            if (!(item.channels & kChannelTangent))
                v.tangent = neutral.tangent;
        }
    }
    batches_.back().vertexCount += static_cast<uint32_t>(item.vertices->size());
}

}  // namespace host
