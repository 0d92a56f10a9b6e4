/*
 * Makes the widget classes, their value types and the font loader known to scripts.
 * RegisterWidgetClasses does its work once: render classes, then rect transforms, canvases,
 * graphics and text, and finally the interactive and layout classes with the input classes they
 * need. Widgets mostly bring their own Describe function; the helpers here cover the plain value
 * types and handles, using lambdas where a script's arguments differ from the C++ ones.
 */
#include "host/widgets/Register.h"

#include "host/assets/AssetTypes.h"
#include "host/core/Error.h"
#include "host/input/Register.h"
#include "host/render/Camera.h"
#include "host/render/Register.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/text/Font.h"
#include "host/text/TextRenderer.h"
#include "host/widgets/BaseMeshEffect.h"
#include "host/widgets/Button.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/ClickableText.h"
#include "host/widgets/ContentSizeFitter.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/GraphicRaycaster.h"
#include "host/widgets/GridLayoutGroup.h"
#include "host/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/LayoutRebuilder.h"
#include "host/widgets/RawImage.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"
#include "host/widgets/ToggleGroup.h"
#include "host/widgets/WidgetValues.h"

#include <utility>

namespace host {

using script::Describe;

namespace {

// Screen conversions for scripts, under the name scripts know them by.
struct RectTransformUtility {};

// Forwards to the statics of RectTransform. A null camera stands for an overlay canvas. The two
// conversions into a rectangle return whether they worked and write the point through their last
// argument, so a script should read it only after true.
void DescribeRectTransformUtility(script::Class<RectTransformUtility>& c) {
    c.Static("ScreenPointToLocalPointInRectangle",
             [](RectTransform& rect, glm::vec2 screen, Camera* camera, glm::vec2& local) {
                 return RectTransform::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
             });
    c.Static("ScreenPointToWorldPointInRectangle",
             [](RectTransform& rect, glm::vec2 screen, Camera* camera, glm::vec3& world) {
                 return RectTransform::ScreenPointToWorldPointInRectangle(rect, screen, camera, world);
             });
    c.Static("RectangleContainsScreenPoint", [](RectTransform& rect, glm::vec2 screen, Camera* camera) {
        return RectTransform::RectangleContainsScreenPoint(rect, screen, camera);
    });
    // Takes the camera first, unlike the three entries above, and cannot report a failure: it just
    // returns the point.
    c.Static("WorldToScreenPoint",
             [](Camera* camera, glm::vec3 world) { return RectTransform::WorldToScreenPoint(camera, world); });
}

void DescribeUIVertex(script::Class<UIVertex>& c) {
    c.Constructor([] { return UIVertex(); });
    c.Property("position", &UIVertex::position);
    c.Property("normal", &UIVertex::normal);
    c.Property("tangent", &UIVertex::tangent);
    // The vertex keeps a Color32 while scripts work with a Color, so both directions convert. The
    // getter returns a fresh value; altering it leaves the vertex as it was until it is assigned
    // back.
    c.Property(
        "color", [](UIVertex& v) { return v.color.ToColor(); },
        [](UIVertex& v, Color color) { v.color = Color32::From(color); });
    c.Property("uv0", &UIVertex::uv0);
    c.Property("uv1", &UIVertex::uv1);
    c.Property("uv2", &UIVertex::uv2);
    c.Property("uv3", &UIVertex::uv3);
}

// The mesh that mesh effects change, for scripts that build one or call an effect on it.
void DescribeVertexHelper(script::Class<VertexHelperRef>& c) {
    using Mesh = VertexHelperRef;
    // The script object is a thin handle: every call goes through its mesh pointer and so reads or
    // changes the mesh itself, not the handle.
    c.Constructor([] { return Mesh(); });
    c.Property("currentVertCount", [](Mesh& m) { return m.mesh->currentVertCount(); });
    c.Property("currentIndexCount", [](Mesh& m) { return m.mesh->currentIndexCount(); });
    c.Method("Clear", [](Mesh& m) { m.mesh->Clear(); });
    c.Method("AddVert", [](Mesh& m, const UIVertex& v) { m.mesh->AddVert(v); });
    // The shorter way to add a vertex, told apart from the one above by its arguments; the colour
    // is converted here because the mesh takes a Color32.
    c.Method("AddVert", [](Mesh& m, glm::vec3 position, Color color, glm::vec2 uv0) {
        m.mesh->AddVert(position, Color32::From(color), uv0);
    });
    c.Method("AddTriangle", [](Mesh& m, int32_t a, int32_t b, int32_t c) { m.mesh->AddTriangle(a, b, c); });
    c.Method("AddUIVertexQuad", [](Mesh& m, const std::vector<UIVertex>& corners) {
        // The mesh takes a fixed array of four, so the count has to be checked before the corners
        // are indexed: three vertices would read past the end of the vector, and a fifth would be
        // dropped silently.
        if (corners.size() != 4) {
            Fail("a quad takes 4 vertices, not {}", corners.size());
        }
        const UIVertex quad[4] = {corners[0], corners[1], corners[2], corners[3]};
        m.mesh->AddUIVertexQuad(quad);
    });
    c.Method("AddUIVertexStream",
             [](Mesh& m, const std::vector<UIVertex>& vertices, const std::vector<int32_t>& indices) {
                 m.mesh->AddUIVertexStream(vertices, indices);
             });
    c.Method("AddUIVertexTriangleStream",
             [](Mesh& m, const std::vector<UIVertex>& triangles) { m.mesh->AddUIVertexTriangleStream(triangles); });
    // The result comes back through the caller's list, not as a return value; PopulateUIVertex
    // likewise fills the vertex it is given.
    c.Method("GetUIVertexStream", [](Mesh& m, std::vector<UIVertex>& out) { m.mesh->GetUIVertexStream(out); });
    c.Method("PopulateUIVertex",
             [](Mesh& m, UIVertex& vertex, int32_t index) { m.mesh->PopulateUIVertex(vertex, index); });
    // The counterpart of PopulateUIVertex: an effect fills a vertex from an index, changes it, and
    // stores it back under the same index.
    c.Method("SetUIVertex", [](Mesh& m, const UIVertex& vertex, int32_t index) { m.mesh->SetUIVertex(vertex, index); });
}

// Scripts hold fonts by shared pointer, so a font lives at least as long as a script keeps its
// handle.
void DescribeFont(script::Class<std::shared_ptr<Font>>& c) {
    c.Property("name", [](std::shared_ptr<Font>& f) { return f->name(); });
    // Given as a function, so the default font is asked for when a script reads the property.
    c.StaticProperty("default", [] { return Font::Default(); });
}

void DescribeColorBlock(script::Class<ColorBlock>& c) {
    c.Constructor([] { return ColorBlock(); });
    // Bound straight to the members, without setters: changing a colour in a block runs no further
    // code, so nothing is told about it from here.
    c.Property("normalColor", &ColorBlock::normalColor);
    c.Property("highlightedColor", &ColorBlock::highlightedColor);
    c.Property("pressedColor", &ColorBlock::pressedColor);
    c.Property("selectedColor", &ColorBlock::selectedColor);
    c.Property("disabledColor", &ColorBlock::disabledColor);
    c.Property("colorMultiplier", &ColorBlock::colorMultiplier);
    c.Property("fadeDuration", &ColorBlock::fadeDuration);
}

void DescribeRectOffset(script::Class<RectOffset>& c) {
    // The order is left, right, top, bottom, and missing arguments are 0: RectOffset(5, 5) has 5
    // at the left and right, none at the top and bottom, and a horizontal of 10.
    c.Constructor(
        [](int32_t l, int32_t r, int32_t t, int32_t b) {
            return RectOffset{l, r, t, b};
        },
        script::Defaults(0, 0, 0, 0));
    c.Property("left", &RectOffset::left);
    c.Property("right", &RectOffset::right);
    c.Property("top", &RectOffset::top);
    c.Property("bottom", &RectOffset::bottom);
    // Sums worked out on each read from the two sides, so they have no setter.
    c.Property("horizontal", &RectOffset::horizontal);
    c.Property("vertical", &RectOffset::vertical);
}

// The interactive widgets and the layout.
void RegisterInteraction() {
    // Runs ahead of the widgets, whose handlers, such as OnDrag of ScrollRect, take pointer
    // events.
    RegisterInputClasses();
    LayoutRebuilder::Instance();  // hooks the layout pass into the rebuild phase
    Describe<ColorBlock>("ColorBlock", DescribeColorBlock);
    Describe<RectOffset>("RectOffset", DescribeRectOffset);
    Describe<GraphicRaycaster>("GraphicRaycaster", &GraphicRaycaster::Describe);
    Describe<Selectable>("Selectable", &Selectable::Describe);
    Describe<Button>("Button", &Button::Describe);
    Describe<Toggle>("Toggle", &Toggle::Describe);
    Describe<ToggleGroup>("ToggleGroup", &ToggleGroup::Describe);
    Describe<Slider>("Slider", &Slider::Describe);
    Describe<InputField>("InputField", &InputField::Describe);
    Describe<Dropdown>("Dropdown", &Dropdown::Describe);
    Describe<ScrollRect>("ScrollRect", &ScrollRect::Describe);
    Describe<EventTrigger>("EventTrigger", &EventTrigger::Describe);
    Describe<LayoutElement>("LayoutElement", &LayoutElement::Describe);
    Describe<LayoutGroup>("LayoutGroup", &LayoutGroup::Describe);
    // The shared base of the next two classes, described before them so that it is known when they
    // name it in Extends.
    Describe<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup",
                                              &HorizontalOrVerticalLayoutGroup::Describe);
    // The horizontal and vertical groups add no script members; the lambda only names the base,
    // from which they take everything.
    script::Class<HorizontalLayoutGroup>::Register(
        "HorizontalLayoutGroup",
        [](script::Class<HorizontalLayoutGroup>& c) { c.Extends<HorizontalOrVerticalLayoutGroup>(); });
    script::Class<VerticalLayoutGroup>::Register("VerticalLayoutGroup", [](script::Class<VerticalLayoutGroup>& c) {
        c.Extends<HorizontalOrVerticalLayoutGroup>();
    });
    Describe<GridLayoutGroup>("GridLayoutGroup", &GridLayoutGroup::Describe);
    Describe<ContentSizeFitter>("ContentSizeFitter", &ContentSizeFitter::Describe);
}

}  // namespace

void RegisterWidgetClasses() {
    static bool registered = false;
    // The flag is set before the work starts, so a second call, even one made during registration,
    // returns at once. For the same reason a registration that throws is not tried again.
    if (std::exchange(registered, true)) {
        return;
    }
    RegisterRenderClasses();
    Describe<RectTransform>("RectTransform", &RectTransform::Describe);
    Describe<RectTransformUtility>("RectTransformUtility", DescribeRectTransformUtility);
    Describe<Canvas>("Canvas", &Canvas::Describe);
    Describe<CanvasScaler>("CanvasScaler", &CanvasScaler::Describe);
    Describe<CanvasGroup>("CanvasGroup", &CanvasGroup::Describe);
    // Comes before the graphics that extend it, RawImage among them.
    Describe<Graphic>("Graphic", &Graphic::Describe);
    Describe<UIVertex>("UIVertex", DescribeUIVertex);
    Describe<VertexHelperRef>("VertexHelper", DescribeVertexHelper);
    Describe<BaseMeshEffect>("BaseMeshEffect", &BaseMeshEffect::Describe);
    Describe<Image>("Image", &Image::Describe);
    Describe<RawImage>("RawImage", &RawImage::Describe);
    Describe<RectMask2D>("RectMask2D", &RectMask2D::Describe);
    // Ties the two file extensions to the font decoder. Decode wants a byte vector, so the asset's
    // bytes are copied into a new one.
    AssetTypes::Register<Font>("font", {".ttf", ".otf"}, [](const AssetData& data) -> std::shared_ptr<Asset> {
        return Font::Decode(data.name, std::vector<uint8_t>(data.bytes.begin(), data.bytes.end()));
    });
    Describe<std::shared_ptr<Font>>("Font", DescribeFont);
    Describe<Text>("Text", &Text::Describe);
    Describe<ClickableText>("ClickableText", &ClickableText::Describe);
    Describe<TextRenderer>("TextRenderer", &TextRenderer::Describe);
    Describe<Shadow>("Shadow", &Shadow::Describe);
    Describe<Outline>("Outline", &Outline::Describe);
    // Left to the end because these classes build on those above: the content and viewport of a
    // ScrollRect, for example, are rect transforms.
    RegisterInteraction();
}

}  // namespace host
