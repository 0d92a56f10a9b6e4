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

}  // namespace

size_t DrawList::UsedVertices() const {
    // Out of order, the batches hold the frame's vertices and the sealed list holds them again.
    size_t used = vertices_.size();
    for (size_t i = 0; i < used_; ++i) {
        used += open_[i].vertices.size();
    }
    return used;
}

size_t DrawList::HeldVertices() const {
    size_t held = vertices_.capacity();
    for (const OpenBatch& b : open_) {
        held += b.vertices.capacity();
    }
    return held;
}

void DrawList::Clear() {
    // The batches' storage is kept for the next frame, which draws much the same; what they drew with is not.
    // Storage that a crowded screen grew goes back once the frames after it draw far less.
    const bool trim = recent_.Note(UsedVertices(), HeldVertices());
    for (size_t i = 0; i < used_; ++i) {
        open_[i].batch = {};
    }
    used_ = 0;
    vertices_.clear();
    batches_.clear();
    inOrder_ = true;
    if (trim) {
        open_ = {};
        batches_ = {};
        std::vector<UIVertex> room;
        room.reserve(recent_.stretchPeak());
        vertices_.swap(room);
    }
}

size_t DrawList::BatchFor(const Key& key, const Rect& bounds) {
    const size_t oldest = used_ > kLookBack ? used_ - kLookBack : 0;
    for (size_t i = used_; i-- > oldest;) {
        OpenBatch& b = open_[i];
        if (b.batch.texture == key.texture && b.batch.material == key.material && b.batch.clip == key.clip &&
            b.batch.unitPixels == key.unitPixels) {
            return i;
        }
        // A mesh drawn after the batch found would cover this one, or be covered by it.
        if (Overlap(b.all, bounds) &&
            std::any_of(b.meshes.begin(), b.meshes.end(), [&](const Rect& r) { return Overlap(r, bounds); })) {
            break;
        }
    }
    if (used_ == open_.size()) {
        open_.emplace_back();
    }
    OpenBatch& fresh = open_[used_];
    fresh.batch = {key.texture, key.material, key.clip, key.unitPixels, 0, 0};
    fresh.vertices.clear();
    fresh.meshes.clear();
    fresh.all = bounds;
    return used_++;
}

void DrawList::SplitIntoBatches() {
    for (size_t i = 0; i < used_; ++i) {
        const DrawBatch& b = batches_[i];
        open_[i].vertices.assign(vertices_.begin() + b.firstVertex, vertices_.begin() + b.firstVertex + b.vertexCount);
    }
    inOrder_ = false;
}

void DrawList::Seal() const {
    if (inOrder_ || sealed_) {
        return;
    }
    vertices_.clear();
    batches_.clear();
    for (size_t i = 0; i < used_; ++i) {
        const OpenBatch& b = open_[i];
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
    // A perspective view hands projective positions: the divide by w gives pixels (1 for flat views).
    const auto place = [&m](const glm::vec3& position) {
        const glm::vec4 p = m * glm::vec4(position, 1.0f);
        return glm::vec3(p) / std::max(p.w, kNearestW);
    };
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const UIVertex& v : *item.vertices) {
        const glm::vec2 p(place(v.position));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    const size_t index = BatchFor({tex, mat, item.clip, unit}, bounds);
    if (inOrder_ && index + 1 != used_) {
        SplitIntoBatches();
    }
    OpenBatch& batch = open_[index];
    // In call order, the list's own vertices are the batches' storage; once a mesh joined an earlier batch, each
    // batch keeps its own until the list is read.
    std::vector<UIVertex>& target = inOrder_ ? vertices_ : batch.vertices;
    if (inOrder_ && batches_.size() < used_) {
        batches_.push_back(batch.batch);
        batches_.back().firstVertex = static_cast<uint32_t>(vertices_.size());
    }
    const UIVertex neutral;
    const bool fade = item.alpha < 1.0f;
    const size_t start = target.size();
    target.insert(target.end(), item.vertices->begin(), item.vertices->end());
    for (size_t i = start; i < target.size(); ++i) {
        UIVertex& v = target[i];
        v.position = place(v.position);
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
    if (inOrder_) {
        batches_.back().vertexCount += static_cast<uint32_t>(item.vertices->size());
    } else {
        sealed_ = false;
    }
    batch.meshes.push_back(bounds);
    batch.all = Union(batch.all, bounds);
}

}  // namespace host
