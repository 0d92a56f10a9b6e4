/*
 * Turns the active canvases and renderers into one ordered draw list and presents it on the
 * installed device. SortedEntries fixes the order of canvases and renderers, and CanvasWalk then
 * goes through each canvas's tree, carrying alpha and clip down to the graphics. Collect and
 * HitOrder share both steps, so pointer hits follow the drawing order, reversed to put the topmost
 * graphic first. DrawFrame runs in the world's draw phase and can pass the finished picture
 * through the camera's image effect before the frame ends.
 */
#include "host/widgets/Presenter.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/render/Camera.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Renderer.h"
#include "host/render/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectMask2D.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace host {

namespace {

const Color kDefaultBackground = Color::FromHex(0x1B2150);
// Graphics drawn from one object; an object has one as a rule.
constexpr size_t kMostGraphics = 8;

// Returns a reference to the pointer, so Install can replace it and the draw handler reads the
// current one.
GraphicsDevice*& InstalledDevice() {
    static GraphicsDevice* device = nullptr;
    return device;
}

// World to target pixels with depth dropped: the draw keeps order, not depth.
glm::mat4 Flatten(glm::mat4 m) {
    // Matrices are indexed by column first, so this clears the z row and every transformed point
    // gets z = 0.
    for (int column = 0; column < 4; ++column) {
        m[column][2] = 0.0f;
    }
    return m;
}

// Overlay coordinates have their origin at the screen's centre: on an 800 by 600 screen, (0, 0)
// lands on pixel (400, 300).
glm::mat4 OverlayToTarget() {
    return Flatten(glm::translate(glm::mat4(1.0f), glm::vec3(Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f)));
}

// Sibling indices from the root down: entries of one sorting order draw in hierarchy order.
std::vector<int32_t> HierarchyPath(const Transform& t) {
    std::vector<int32_t> path;
    for (const Transform* at = &t; at; at = at->parent()) {
        path.push_back(at->GetSiblingIndex());
    }
    // Root first makes the paths compare in hierarchy order: {0, 2} sorts before {0, 2, 1}, so a
    // parent draws before its child, and that before {0, 3}.
    std::reverse(path.begin(), path.end());
    return path;
}

// One thing to draw, with its sort keys. Either `canvas` or `renderer` is set, not both, and
// Collect picks its branch by that.
struct Entry {
    int32_t layer = 0;  // 0: seen by the camera; 1: overlay, above everything the camera sees
    int32_t order = 0;
    float back = 0.0f;  // renderers of one order along the camera's sort axis: larger draws first
    std::vector<int32_t> path;
    Canvas* canvas = nullptr;
    Renderer* renderer = nullptr;
    glm::mat4 toTarget{1.0f};
};

// No first rectangle means no clip so far, so the second is taken whole. Rectangles that do not
// meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30 give max(0, 10 - 20) = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) {
        return b;
    }
    const float x0 = std::max(a->xMin(), b.xMin());
    const float y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax());
    const float y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Gives the upright box around the transformed corners, so a rotated mask clips to its bounding
// box and not to its slanted edges.
Rect TargetBounds(const RectTransform& rect, const glm::mat4& toTarget) {
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 p(toTarget * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Walks a canvas's tree in drawing order, handing each enabled graphic to `sink` with the alpha of its groups
// and the clip of its rect masks. Nested canvases that sort on their own are left to their own walk.
template <typename Sink>
class CanvasWalk {
public:
    // Keeps references, so the entry and the sink must outlive the walk.
    CanvasWalk(const Entry& entry, Sink& sink) : entry_(entry), sink_(sink) {}

    // Alpha and clip are passed by value: changes made here reach this object's graphics and its
    // descendants, but not its siblings.
    void Visit(const GameObject& object, float alpha, std::optional<Rect> clip) {
        if (!object.activeInHierarchy()) {
            return;
        }
        // Graphics are the common case, so they are tried first; the transform (always first) is skipped.
        Graphic* graphics[kMostGraphics];
        size_t graphicCount = 0;
        const auto& components = object.components();
        for (size_t i = 1; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (auto* graphic = dynamic_cast<Graphic*>(component)) {
                if (graphicCount < kMostGraphics) {
                    graphics[graphicCount++] = graphic;
                }
            } else if (auto* canvas = dynamic_cast<Canvas*>(component)) {
                // The walk's own canvas is exempt, as it would otherwise end its walk at the first
                // object. For another canvas the return skips the whole subtree.
                if (canvas != entry_.canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting) {
                    return;  // drawn as its own entry
                }
            } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                if (group->enabled()) {
                    // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if the inner one
                    // ignores its parents.
                    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
                }
            } else if (auto* mask = dynamic_cast<RectMask2D*>(component)) {
                auto* rect = dynamic_cast<RectTransform*>(&object.transform());
                if (mask->enabled() && rect) {
                    // Clips are in target pixels, and a nested mask can only narrow the one it
                    // inherits.
                    clip = Intersect(clip, TargetBounds(*rect, entry_.toTarget));
                }
            }
        }
        // Graphics wait until all components have been seen, so a group or mask listed after a
        // graphic on the same object still applies to it.
        for (size_t i = 0; i < graphicCount; ++i) {
            if (graphics[i]->enabled() && !graphics[i]->destroyPending()) {
                sink_(*graphics[i], alpha, clip);
            }
        }
        // Children follow their parent's graphics and so draw on top of them.
        for (const Transform* child : object.transform().children()) {
            Visit(child->gameObject(), alpha, clip);
        }
    }

private:
    const Entry& entry_;
    Sink& sink_;
};

// Canvases that draw separately and world renderers, in drawing order.
std::vector<Entry> SortedEntries() {
    std::vector<Entry> entries;
    const Camera* camera = Camera::main();
    const glm::mat4 cameraToTarget = camera ? Flatten(camera->WorldToScreenMatrix()) : OverlayToTarget();
    for (Canvas* canvas : Canvas::all()) {
        if (!canvas->isActiveAndEnabled() || !canvas->drawsSeparately()) {
            continue;
        }
        Canvas* root = canvas->rootCanvas();
        // With no main camera there is no view to place a canvas in, so it falls back to the
        // overlay mapping and layer.
        const bool overlay = root->renderMode == Canvas::RenderMode::ScreenSpaceOverlay || !camera;
        Entry e;
        e.layer = overlay ? 1 : 0;
        e.order = canvas->sortingOrder;
        e.path = HierarchyPath(canvas->transform());
        e.canvas = canvas;
        e.toTarget = overlay ? OverlayToTarget() : cameraToTarget;
        entries.push_back(e);
    }
    for (Renderer* renderer : Renderer::all()) {
        if (!renderer->isActiveAndEnabled()) {
            continue;
        }
        Entry e;
        e.order = renderer->sortingOrder;
        if (camera && camera->transparencySortMode == Camera::TransparencySortMode::CustomAxis) {
            // The sign is turned because smaller keys sort first: along an upward axis, heights 3
            // and 1 give -3 and -1, so the higher renderer draws first and ends up behind.
            e.back = -glm::dot(renderer->transform().position(), camera->transparencySortAxis);
        }
        e.path = HierarchyPath(renderer->transform());
        e.renderer = renderer;
        e.toTarget = cameraToTarget;
        entries.push_back(e);
    }
    // The layer outranks the sorting order, so an overlay canvas of order -5 still draws above a
    // camera canvas of order 100. Full ties keep the order of collection, canvases before
    // renderers.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.order, a.back, a.path) < std::tie(b.layer, b.order, b.back, b.path);
    });
    return entries;
}

}  // namespace

// Pending canvas updates run first, so that meshes and transforms are current when they are read.
// The list borrows the meshes by pointer and must be used before they change or go away.
void Presenter::Collect(DrawList& list) {
    CanvasUpdates::Instance().PerformUpdate();
    list.Clear();
    for (const Entry& e : SortedEntries()) {
        if (e.canvas) {
            // One item is reused for the whole canvas. The channels stay the same, and the
            // callback below overwrites the other fields it uses for each graphic.
            DrawList::Item item;
            item.channels = static_cast<uint32_t>(e.canvas->rootCanvas()->additionalShaderChannels |
                                                  e.canvas->additionalShaderChannels);
            auto draw = [&](Graphic& graphic, float alpha, const std::optional<Rect>& clip) {
                // An absent clip means unclipped, while a clip with no area hides the graphic
                // completely.
                if (graphic.cull() || graphic.mesh().empty() || (clip && (clip->width <= 0 || clip->height <= 0))) {
                    return;
                }
                item.vertices = &graphic.mesh();
                item.toTarget = e.toTarget * graphic.transform().localToWorldMatrix();
                item.texture = graphic.mainTexture();
                item.material = graphic.materialForRendering();
                item.alpha = alpha * graphic.GetAlpha();
                item.clip = clip;
                list.Add(item);
            };
            CanvasWalk(e, draw).Visit(e.canvas->gameObject(), 1.0f, std::nullopt);
        } else if (const UIVertexList* mesh = e.renderer->mesh()) {
            DrawList::Item item;
            item.vertices = mesh;
            item.toTarget = e.toTarget * e.renderer->transform().localToWorldMatrix();
            item.texture = e.renderer->mainTexture();
            item.material = e.renderer->drawnMaterial();
            list.Add(item);
        }
    }
}

// Alpha and clip are ignored here, so a faded or clipped graphic is still listed. No canvas update
// is run either; the order reflects the hierarchy as it stands.
void Presenter::HitOrder(std::vector<HitCandidate>& out) {
    out.clear();
    for (const Entry& e : SortedEntries()) {
        if (!e.canvas) {
            continue;
        }
        Camera* camera = e.canvas->eventCamera();
        auto add = [&](Graphic& graphic, float, const std::optional<Rect>&) { out.push_back({&graphic, camera}); };
        CanvasWalk(e, add).Visit(e.canvas->gameObject(), 1.0f, std::nullopt);
    }
    std::reverse(out.begin(), out.end());
}

void Presenter::DrawFrame(GraphicsDevice& device) {
    static DrawList list;
    // The target takes the screen's size before Collect builds matrices from that same size.
    device.Resize(Screen::width(), Screen::height());
    Collect(list);
    Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : kDefaultBackground;
    device.BeginFrame(background);
    device.Draw(list);
    if (camera && camera->imageEffect()) {
        // The effect needs the finished picture as a texture, so the frame is copied after the
        // scene is drawn and before the target is begun again.
        const std::shared_ptr<Texture> frame = device.CopyFrame();
        std::shared_ptr<Material> material;
        Guarded("image effect", [&] { material = camera->imageEffect()(frame); });
        // Two triangles cover the unit square, with texture coordinates equal to the positions.
        // The quad is static because the draw item holds only a pointer to it.
        static const UIVertexList quad = [] {
            UIVertexList q;
            const Color32 white;
            q.push_back(UIVertex::Make({0, 0, 0}, white, {0, 0}));
            q.push_back(UIVertex::Make({0, 1, 0}, white, {0, 1}));
            q.push_back(UIVertex::Make({1, 1, 0}, white, {1, 1}));
            q.push_back(UIVertex::Make({1, 1, 0}, white, {1, 1}));
            q.push_back(UIVertex::Make({1, 0, 0}, white, {1, 0}));
            q.push_back(UIVertex::Make({0, 0, 0}, white, {0, 0}));
            return q;
        }();
        DrawList effect;
        DrawList::Item item;
        item.vertices = &quad;
        // Stretches the unit square over the whole target, so corner (1, 1) lands on (width,
        // height).
        item.toTarget = glm::scale(glm::mat4(1.0f), glm::vec3(Screen::width(), Screen::height(), 0.0f));
        item.texture = frame;
        item.material = material;
        effect.Add(item);
        device.BeginFrame(background);
        device.Draw(effect);
    }
    device.EndFrame();
}

// The device is borrowed, so it must stay alive until another one or null is installed in its
// place.
void Presenter::Install(GraphicsDevice* device) {
    const bool first = InstalledDevice() == nullptr;
    InstalledDevice() = device;
    if (device && first) {
        World::Instance().AddPhaseHandler(Phase::Draw, [] {
            // Looked up on each draw, so a replaced device is used from the next draw on, and null
            // draws nothing.
            if (GraphicsDevice* d = InstalledDevice()) {
                DrawFrame(*d);
            }
        });
    }
}

}  // namespace host
