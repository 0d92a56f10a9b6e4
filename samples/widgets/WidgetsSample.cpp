/*
 * Builds the widgets demo as one tree of nodes under a fresh canvas and hands back the canvas
 * object. Small helpers paint the disc and stripe pictures in memory, make centred labels and fill
 * in stencil settings, and the builder joins them from the card downwards. The round cut-out
 * depends on three nodes that work as a set: one marks the stencil, one is tested against it and
 * one resets it, so their ids, sizes and order belong together.
 */
#include "WidgetsSample.h"

#include "common/SampleKit.h"
#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"

#include <cmath>

namespace samples {

using namespace host;

namespace {

constexpr uint32_t kCream = 0xFFF6E5;
constexpr uint32_t kInk = 0x2A2F5B;
constexpr uint32_t kGreen = 0x4CD97B;

// Distance is measured from pixel centres to the middle of the texture, and alpha is 255 below 63
// and 0 from there on. Pixel (64, 64) lies about 0.7 away and is opaque; pixel (0, 64) lies about
// 63.5 away and is clear, so the disc never touches the texture's edge.
std::shared_ptr<Sprite> DiscSprite() {
    constexpr int32_t size = 128;
    auto texture = std::make_shared<Texture>(size, size);
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            texture->SetPixel(x, y, Rgba(0xFFFFFF, d < size / 2.0f - 1 ? 255 : 0));
        }
    }
    return std::make_shared<Sprite>(texture, host::Rect{0, 0, size, size});
}

// Vertical stripes of coral and yellow.
std::shared_ptr<Sprite> StripeSprite() {
    // Each stripe is 16 pixels wide: columns 0 to 15 are coral, 16 to 31 yellow, and so on, which
    // gives 64 columns two full pairs.
    constexpr int32_t size = 64;
    auto texture = std::make_shared<Texture>(size, size);
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            texture->SetPixel(x, y, Rgba((x / 16) % 2 == 0 ? 0xFF5D6C : 0xFFD93D, 255));
        }
    }
    return std::make_shared<Sprite>(texture, host::Rect{0, 0, size, size});
}

// Returns the component rather than the node, so a caller can go on through gameObject() to add a
// shadow or an outline.
Text& Label(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size, const char* value,
            int32_t fontSize, Color color) {
    Text* text = Node(name, parent, position, size).AddComponent<Text>();
    text->setFontSize(fontSize);
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setColor(color);
    text->setText(value);
    return *text;
}

// The fifth value handed to SetStencil is derived: it is the id itself, so id 1 gives 1, except
// that id 0 gives 255.
std::shared_ptr<Material> StencilMaterial(const char* shader, float id, float comp, float op, float fail, float write) {
    auto m = Material::Create(shader);
    m->SetStencil(id, comp, op, fail, id == 0 ? 255 : id, write);
    return m;
}

}  // namespace

GameObject* BuildWidgetsSample() {
    GameObject* canvasObject = NewCanvas(VOSSEL_CONTENT_DIR "/shaders");
    Transform& root = canvasObject->transform();

    const auto rounded = RoundedSprite();
    GameObject& card = Node("Card", root, {0, 120}, {600, 900});
    Image* cardImage = card.AddComponent<Image>();
    cardImage->setSprite(rounded);
    cardImage->setType(Image::Type::Sliced);
    cardImage->setColor(Color::FromHex(kCream));

    Text& title = Label("Title", card.transform(), {0, 360}, {560, 100}, "Vossel <color=#4D8DFF>widgets</color>", 56,
                        Color::FromHex(kInk));
    title.gameObject().AddComponent<Shadow>()->effectDistance = {2, -3};

    GameObject& button = Node("Button", card.transform(), {0, -330}, {360, 120});
    Image* buttonImage = button.AddComponent<Image>();
    buttonImage->setSprite(rounded);
    buttonImage->setType(Image::Type::Sliced);
    buttonImage->setColor(Color::FromHex(kGreen));
    Label("Label", button.transform(), {0, 0}, {340, 100}, "Play", 52, Color{1, 1, 1, 1})
        .gameObject()
        .AddComponent<Outline>()
        ->effectColor = Color::FromHex(0x1E7A45);

    // The mask writes id 1 over the disc and draws nothing; the stripes show only there; the unmask clears it.
    GameObject& mask = Node("Mask", card.transform(), {0, 40}, {300, 300});
    Image* maskImage = mask.AddComponent<Image>();
    maskImage->setSprite(DiscSprite());
    auto maskMaterial = StencilMaterial("UI/stencil_mask_bottom_clip", 1, 3, 0, 2, 1);
    maskMaterial->SetFloat("_UseUIAlphaClip", 1);
    maskImage->setMaterial(maskMaterial);
    // The stripes are 500 wide against the mask's 300, so the stencil has something to cut off;
    // their material must carry the same id as the mask's.
    Image* stripes = Node("Stripes", mask.transform(), {0, 0}, {500, 300}).AddComponent<Image>();
    stripes->setSprite(StripeSprite());
    stripes->setMaterial(StencilMaterial("UI/Default", 1, 3, 0, 0, 0));
    // Shares the mask's position, size and sprite, so that it covers the area the mask marked; it
    // is made after the mask and the stripes.
    GameObject& unmask = Node("Mask_unmask", card.transform(), {0, 40}, {300, 300});
    Image* unmaskImage = unmask.AddComponent<Image>();
    unmaskImage->setSprite(maskImage->sprite());
    unmaskImage->raycastTarget = false;
    auto unmaskMaterial = StencilMaterial("UI/stencil_mask_bottom", 0, 8, 1, 0, 255);
    unmaskMaterial->SetFloat("_ColorMask", 0);
    unmaskImage->setMaterial(unmaskMaterial);

    Image* ring = Node("Ring", card.transform(), {0, -150}, {90, 90}).AddComponent<Image>();
    ring->setSprite(maskImage->sprite());
    ring->setType(Image::Type::Filled);
    ring->setFillMethod(Image::FillMethod::Radial360);
    ring->setFillOrigin(2);
    // Two thirds of a full turn, so 240 of 360 degrees are drawn.
    ring->setFillAmount(2.0f / 3.0f);
    ring->setColor(Color::FromHex(0x9B6BFF));
    return canvasObject;
}

}  // namespace samples
