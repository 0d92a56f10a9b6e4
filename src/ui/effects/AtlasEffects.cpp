/*
 * Rewrites the vertices of UI meshes. Two effects write a sprite's atlas measures into extra
 * vertex channels for a shader, and a third skews the vertex positions. In each, ModifyMesh reads
 * the triangle stream into a static scratch list, changes it there, clears the helper and writes
 * the list back. All instances of an effect share its list, so the contents mean something only
 * within one ModifyMesh call. The atlas effects rely on Start to switch their channels on in the
 * canvas, and leave the mesh alone when there is no sprite.
 */
#include "ui/effects/AtlasEffects.h"

#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/VertexHelper.h"

#include <cmath>

namespace ui {

namespace {

// What the two atlas effects share: the sprite's measures in the atlas.
struct AtlasData {
    glm::vec4 uv2;
    glm::vec4 uv3;
    glm::vec2 size;  // the full sprite, pixels
};

// A 100 by 50 sprite with padding (10, 5) and an 80 by 40 trimmed rect gives uv2 (0.1, 0.1, 0.8,
// 0.8). uv3 holds two atlas corners, minimum then maximum, not a width and height.
AtlasData Measure(const host::Sprite& sprite) {
    const glm::vec2 full = sprite.size();
    const host::Rect& trimmed = sprite.rect();
    const glm::vec4 pad = sprite.padding();
    const host::Rect uv = sprite.uvRect();
    return {{pad.x / full.x, pad.y / full.y, trimmed.width / full.x, trimmed.height / full.y},
            {uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()},
            full};
}

// The pointer is borrowed from the image, so it must not be kept; it is null when there is no
// image or the image has no sprite.
const host::Sprite* SpriteOf(const host::Component& effect) {
    const auto* image = effect.gameObject().GetComponent<host::Image>();
    return image && image->sprite() ? image->sprite().get() : nullptr;
}

// The atlas effects' start: the shader found again by its name, the channels they write switched on, a rebuild.
void StartAtlasEffect(host::BaseMeshEffect& effect, int32_t channels) {
    host::Graphic* graphic = effect.graphic();
    if (!graphic) {
        return;
    }
    const std::shared_ptr<host::Material> material = graphic->material();
    material->setShader(host::Shader::Find(material->shader()->name()));
    // The channels are added with |=, so those already switched on for other effects stay on.
    if (host::Canvas* canvas = graphic->canvas()) {
        canvas->additionalShaderChannels |= channels;
    }
    graphic->SetVerticesDirty();
}

std::vector<host::UIVertex>& ResolverScratch() {
    static std::vector<host::UIVertex> list;
    return list;
}

std::vector<host::UIVertex>& TileScratch() {
    static std::vector<host::UIVertex> list;
    return list;
}

}  // namespace

void AtlasResolver::Start() {
    StartAtlasEffect(*this, host::Canvas::kTexCoord2 | host::Canvas::kTexCoord3 | host::Canvas::kNormal);
}

void AtlasResolver::ProcessVertices(std::vector<host::UIVertex>& list, const host::Sprite& sprite) const {
    const AtlasData data = Measure(sprite);
    // The sprite's size divided by effectSize: 200 by 100 pixels with (2, 1) gives (100, 100).
    const glm::vec3 normal{data.size.x / effectSize.x, data.size.y / effectSize.y, 0.0f};
    glm::vec2 sum(0.0f);
    for (host::UIVertex& v : list) {
        v.normal = normal;
        v.uv2 = data.uv2;
        v.uv3 = data.uv3;
        sum += glm::vec2(v.position);
    }
    if (!strechVectex || list.empty()) {
        return;
    }
    // The mean splits the vertices into sides and has to come from the unchanged positions. In a
    // quad from x 0 to 100 it is 50, so x 0 takes the left atlas edge and x 100 the right one. The
    // empty list has returned above, so the divisor is not zero.
    const glm::vec2 mean = sum / static_cast<float>(list.size());
    for (host::UIVertex& v : list) {
        v.uv0 = {v.position.x < mean.x ? data.uv3.x : data.uv3.z, v.position.y < mean.y ? data.uv3.y : data.uv3.w, 0.0f,
                 0.0f};
        // Scaled only after uv0 is chosen, because that choice compares the unscaled position with
        // the mean.
        v.position = {v.position.x * effectSize.x, v.position.y * effectSize.y, 0.0f};
    }
}

void AtlasResolver::ModifyMesh(host::VertexHelper& vh) {
    const host::Sprite* sprite = SpriteOf(*this);
    if (!sprite) {
        return;
    }
    std::vector<host::UIVertex>& list = ResolverScratch();
    vh.GetUIVertexStream(list);
    ProcessVertices(list, *sprite);
    vh.Clear();
    vh.AddUIVertexTriangleStream(list);
}

void AtlasResolver::Describe(host::script::Class<AtlasResolver>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("effectSize", &AtlasResolver::effectSize);
    c.Saved("strechVectex", &AtlasResolver::strechVectex);
}

void AtlasResolverTile::Start() {
    StartAtlasEffect(
        *this, host::Canvas::kTexCoord2 | host::Canvas::kTexCoord3 | host::Canvas::kNormal | host::Canvas::kTangent);
}

// Works on the scratch list, so ModifyMesh has to fill it first.
void AtlasResolverTile::FillVetices(const host::Sprite& mainSp) {
    std::vector<host::UIVertex>& list = TileScratch();
    const AtlasData data = Measure(mainSp);
    const auto* rect = dynamic_cast<const host::RectTransform*>(&transform());
    // How many full sprite widths the rect spans: a rect 300 wide and a sprite of 100 pixels give
    // 3. Without a RectTransform the ratio is 1.
    const float r = rect ? rect->rect().width / data.size.x : 1.0f;
    const float c = rect ? (cross ? 1.0f : 0.0f) : 1.0f;
    glm::vec2 zw{r, static_cast<float>(lean)};
    glm::vec3 normal{c, 1.0f, 1.0f};
    // Type 1 puts the width ratio in both components of zw, in place of lean. Type 2 takes zw and
    // normal from the saved scales, so cross has no effect there. Other values keep the ratio,
    // lean and cross.
    if (axisSeparateType == 1) {
        zw = {r, r};
    } else if (axisSeparateType == 2) {
        zw = axisScale;
        normal = {timeScale.x, timeScale.y, 0.0f};
    }
    // leanFilp overrides lean in the first component, and singleClean turns the last one to 0.
    // Without a RectTransform all four are 1 and these fields are ignored.
    const glm::vec4 tangent = rect ? glm::vec4(leanFilp ? kFlippedLean : static_cast<float>(lean) + kInsetBase,
                                               static_cast<float>(topIn) + kInsetBase,
                                               static_cast<float>(bottomIn) + kInsetBase, singleClean ? 0.0f : 1.0f)
                                   : glm::vec4(1.0f);
    for (host::UIVertex& v : list) {
        // Only z and w are written; x and y of uv0 keep the mesh's own texture coordinates.
        v.uv0.z = zw.x;
        v.uv0.w = zw.y;
        v.normal = normal;
        v.tangent = tangent;
        v.uv2 = data.uv2;
        v.uv3 = data.uv3;
    }
}

void AtlasResolverTile::ModifyMesh(host::VertexHelper& vh) {
    const host::Sprite* sprite = SpriteOf(*this);
    if (!sprite) {
        return;
    }
    vh.GetUIVertexStream(TileScratch());
    FillVetices(*sprite);
    vh.Clear();
    vh.AddUIVertexTriangleStream(TileScratch());
}

void AtlasResolverTile::Describe(host::script::Class<AtlasResolverTile>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("lean", &AtlasResolverTile::lean);
    c.Saved("topIn", &AtlasResolverTile::topIn);
    c.Saved("bottomIn", &AtlasResolverTile::bottomIn);
    c.Saved("cross", &AtlasResolverTile::cross);
    c.Saved("singleClean", &AtlasResolverTile::singleClean);
    c.Saved("leanFilp", &AtlasResolverTile::leanFilp);
    c.Saved("axisSeparateType", &AtlasResolverTile::axisSeparateType);
    c.Saved("axisScale", &AtlasResolverTile::axisScale);
    c.Saved("timeScale", &AtlasResolverTile::timeScale);
}

std::vector<host::UIVertex>& UITextureSkew::Scratch() {
    static std::vector<host::UIVertex> list;
    return list;
}

void UITextureSkew::_ProcessVertices() {
    std::vector<host::UIVertex>& list = Scratch();
    // A zero divisor would send every vertex to infinity: take it as no skew.
    if (skewAccuracy == 0.0f) {
        return;
    }
    switch (skewType) {
        case SkewType::LinearY:
            for (host::UIVertex& v : list) {
                // With skewY 10 and skewAccuracy 100, a vertex at x 50 rises by 5.
                v.position.y += v.position.x * skewY / skewAccuracy;
            }
            break;
        case SkewType::Center: {
            float mean = 0.0f;
            for (const host::UIVertex& v : list) {
                mean += v.position.x;
            }
            // An empty list divides by 1, which avoids 0 / 0.
            mean /= list.empty() ? 1.0f : static_cast<float>(list.size());
            for (host::UIVertex& v : list) {
                // The signed distance from the centre, in units of skewAccuracy. With mean 100 and
                // skewAccuracy 100, a vertex at (150, 40) has e = 0.5: skewX 0.2 moves x by 40 *
                // 0.1 = 4, and skewY 8 lowers y by 0.25 * 8 = 2. The drop grows with the square of
                // e, so both sides bend alike. x is changed first because it needs the old y.
                const float e = (v.position.x - mean) / skewAccuracy;
                v.position.x += v.position.y * (skewX * e);
                v.position.y -= std::abs(e) * (skewY * std::abs(e));
            }
            break;
        }
        // Shares its branch with default, so an unknown saved type also skews along x: with skewX
        // 20 and skewAccuracy 100, a vertex at y 50 moves by 10.
        case SkewType::LinearX:
        default:
            for (host::UIVertex& v : list) {
                v.position.x += v.position.y * skewX / skewAccuracy;
            }
            break;
    }
}

void UITextureSkew::ModifyMesh(host::VertexHelper& vh) {
    // The stream has to be read before Clear empties the helper. It is written back even when
    // skewAccuracy is 0, with its vertices unchanged.
    vh.GetUIVertexStream(Scratch());
    _ProcessVertices();
    vh.Clear();
    vh.AddUIVertexTriangleStream(Scratch());
}

void UITextureSkew::Describe(host::script::Class<UITextureSkew>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("skewType", &UITextureSkew::skewType);
    c.Saved("skewX", &UITextureSkew::skewX);
    c.Saved("skewY", &UITextureSkew::skewY);
    c.Saved("skewAccuracy", &UITextureSkew::skewAccuracy);
}

}  // namespace ui
