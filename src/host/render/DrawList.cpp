#include "host/render/DrawList.h"

#include "host/render/Shader.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace host {

namespace {
// Points at or behind the eye are pushed this close in front of it, which throws them far off the screen.
constexpr float kNearestW = 1e-4f;
// How many batches back a mesh may look for one to join: what bounds the cost of a crowded frame.
constexpr size_t kLookBack = 32;

bool Overlap(const Rect& a, const Rect& b) {
    // Meshes that only touch share no pixel.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

bool SameKey(const DrawBatch& a, const DrawBatch& b) {
    return a.texture == b.texture && a.material == b.material && a.clip == b.clip && a.unitPixels == b.unitPixels;
}

}  // namespace

void DrawList::Clear() {
    open_.clear();
    vertices_.clear();
    batches_.clear();
    sealed_ = true;
}

size_t DrawList::BatchFor(const DrawBatch& key, const Rect& bounds) {
    const size_t oldest = open_.size() > kLookBack ? open_.size() - kLookBack : 0;
    for (size_t i = open_.size(); i-- > oldest;) {
        OpenBatch& b = open_[i];
        if (SameKey(b.batch, key)) {
            return i;
        }
        // A mesh drawn after the batch found would cover this one, or be covered by it.
        if (Overlap(b.all, bounds) &&
            std::any_of(b.meshes.begin(), b.meshes.end(), [&](const Rect& r) { return Overlap(r, bounds); })) {
            break;
        }
    }
    open_.push_back({key, {}, {}, bounds});
    return open_.size() - 1;
}

void DrawList::Seal() const {
    if (sealed_) {
        return;
    }
    vertices_.clear();
    batches_.clear();
    for (const OpenBatch& b : open_) {
        DrawBatch batch = b.batch;
        batch.firstVertex = static_cast<uint32_t>(vertices_.size());
        batch.vertexCount = static_cast<uint32_t>(b.vertices.size());
        vertices_.insert(vertices_.end(), b.vertices.begin(), b.vertices.end());
        batches_.push_back(std::move(batch));
    }
    sealed_ = true;
}

void DrawList::Add(const Item& item) {
    if (!item.vertices || item.vertices->empty() || !(item.alpha > 0.0f)) {
        return;
    }
    const std::shared_ptr<Texture>& tex = item.texture ? item.texture : Texture::White();
    const std::shared_ptr<Material>& mat = item.material ? item.material : Material::DefaultUI();
    const glm::mat4& m = item.toTarget;
    const float unit = mat->shader() && mat->shader()->usesUnitPixels() ? glm::length(glm::vec3(m[0])) : 1.0f;
    const UIVertex neutral;
    const bool fade = item.alpha < 1.0f;
    placed_.assign(item.vertices->begin(), item.vertices->end());
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (UIVertex& v : placed_) {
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
        low = glm::min(low, glm::vec2(v.position));
        high = glm::max(high, glm::vec2(v.position));
    }
    const Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    OpenBatch& batch = open_[BatchFor({tex, mat, item.clip, unit, 0, 0}, bounds)];
    batch.vertices.insert(batch.vertices.end(), placed_.begin(), placed_.end());
    batch.meshes.push_back(bounds);
    batch.all = Union(batch.all, bounds);
    sealed_ = false;
}

}  // namespace host
