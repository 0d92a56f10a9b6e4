#include "WidgetFixture.h"
#include "host/core/Files.h"
#include "host/render/Camera.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/text/Font.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/Text.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace host {
namespace {

using testing::WidgetTest;

constexpr int32_t kSize = 200;
constexpr uint32_t kRed = 0xFF0000FFu;
constexpr uint32_t kGreen = 0x00FF00FFu;

// Draws real frames without a window; the pixels come back from the graphics card.
class PresenterTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Screen::SetSize(kSize, kSize);
        static const int32_t shaders = Shader::AddFolder(VOSSEL_CONTENT_DIR "/shaders");
        ASSERT_GE(shaders, 2);
        if (!device_) {
            device_ = GraphicsDevice::CreateHeadless(kSize, kSize);
        }
        Frames(1);
    }
    static void TearDownTestSuite() { device_.reset(); }

    Image& Box(const char* name, glm::vec2 position, glm::vec2 size, Color color, Transform* parent = nullptr) {
        GameObject& o = Child(name, parent);
        Rect(o).setSizeDelta(size);
        Rect(o).setAnchoredPosition(position);
        Image* image = o.AddComponent<Image>();
        image->setColor(color);
        return *image;
    }

    // RGBA of the pixel at (x, y) from the lower-left corner.
    uint32_t Pixel(int32_t x, int32_t y) { return vossel::testing::PixelAt(device_->ReadPixels(), kSize, kSize, x, y); }

    void Draw() {
        Frames(1);
        Presenter::DrawFrame(*device_);
    }

    static std::shared_ptr<Material> Stencil(const char* shader, float id, float comp, float op, float fail,
                                             float write) {
        auto m = Material::Create(shader);
        m->SetStencil(id, comp, op, fail, id == 0 ? 255 : id, write);
        return m;
    }

    static inline std::unique_ptr<GraphicsDevice> device_;
};

TEST_F(PresenterTest, ImagesDrawInHierarchyOrderAndFade) {
    Box("Back", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    Box("Front", {40, 0}, {40, 40}, Color{0, 1, 0, 1});
    Draw();
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(Pixel(140, 100), kGreen);
    EXPECT_EQ(Pixel(5, 5) & 0xFFFFFF00u, 0x1B215000u);  // the night blue behind everything
    canvasObject->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Draw();
    EXPECT_EQ(Pixel(100, 100) & 0xFFFFFF00u, 0x1B215000u);
}

TEST_F(PresenterTest, NeighboursOfOneAtlasAreOneDrawCall) {
    auto atlas = std::make_shared<Texture>(4, 4);
    auto sprite = std::make_shared<Sprite>(atlas, host::Rect{0, 0, 2, 2});
    for (int i = 0; i < 1000; ++i) {
        Box("Cell", {static_cast<float>(i % 20) * 5 - 50, static_cast<float>(i / 20) * 2 - 50}, {4, 4},
            Color{1, 1, 1, 1})
            .setSprite(sprite);
    }
    Draw();
    EXPECT_EQ(device_->stats().drawCalls, 1);
    EXPECT_EQ(device_->stats().textureUploads, 1);
    Draw();
    EXPECT_EQ(device_->stats().textureUploads, 0);  // uploaded once, kept while unchanged
    atlas->SetPixel(0, 0, kRed);
    atlas->SetPixel(1, 0, kRed);
    Draw();
    EXPECT_EQ(device_->stats().textureUploads, 1);
    // Another texture in the middle of the hierarchy splits the run; order is kept.
    Box("Other", {0, 0}, {4, 4}, Color{1, 1, 1, 1}).gameObject().transform().SetSiblingIndex(500);
    Draw();
    EXPECT_EQ(device_->stats().drawCalls, 3);
}

// A picture read from a file is decoded when first drawn; once the card holds it, its texels are given back, and
// a picture that no frame drew for a while leaves the card too. Drawn again, it is read again and looks the same.
TEST_F(PresenterTest, APictureOffScreenIsGivenBackOnBothSidesAndReadAgain) {
    Texture red(4, 4);
    for (int32_t i = 0; i < 16; ++i) {
        red.SetPixel(i % 4, i / 4, kRed);
    }
    const std::vector<uint8_t> file = red.Encode(Texture::Encoding::Png);
    int32_t reads = 0;
    auto picture = Texture::DecodeWhenRead(file, "red", [&] {
        ++reads;
        return std::optional(file);
    });
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->pixelsResident());
    EXPECT_EQ(picture->width(), 4);
    Image& image = Box("Picture", {0, 0}, {100, 100}, Color{1, 1, 1, 1});
    image.setSprite(std::make_shared<Sprite>(picture, host::Rect{0, 0, 4, 4}));
    Draw();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_FALSE(picture->pixelsResident()) << "the card's copy is the only one";
    EXPECT_NE(picture->gpu().name, 0u);

    image.gameObject().SetActive(false);
    for (int i = 0; i < 130; ++i) {
        Draw();
    }
    EXPECT_EQ(picture->gpu().name, 0u) << "a picture nothing drew is still on the card";
    EXPECT_EQ(reads, 1);

    image.gameObject().SetActive(true);
    Draw();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(device_->stats().textureUploads, 1);
    EXPECT_EQ(Pixel(100, 100), kRed);
}

TEST_F(PresenterTest, StencilMaskDrawsChildrenOnlyInsideItsShape) {
    // The mask writes id 1 where it covers (its equal test fails on 0 and the failure replaces), drawing
    // no colour; the content passes only where the id is; the unmask zeroes it again.
    Image& mask = Box("Mask", {-50, 0}, {100, 200}, Color{1, 1, 1, 1});
    mask.setMaterial(Stencil("UI/stencil_mask_bottom", 1, 3, 0, 2, 1));
    Image& content = Box("Content", {0, 0}, {200, 200}, Color{1, 0, 0, 1}, &mask.transform());
    content.setMaterial(Stencil("UI/Default", 1, 3, 0, 0, 0));
    auto unmaskMaterial = Stencil("UI/stencil_mask_bottom", 0, 8, 1, 0, 255);
    unmaskMaterial->SetFloat("_ColorMask", 0);
    Box("Mask_unmask", {-50, 0}, {100, 200}, Color{1, 1, 1, 1}).setMaterial(unmaskMaterial);
    Image& after = Box("After", {0, 0}, {200, 200}, Color{0, 1, 0, 1});
    after.setMaterial(content.material());  // same test as the content: nothing left to pass
    Draw();
    EXPECT_EQ(Pixel(50, 100), kRed);
    EXPECT_EQ(Pixel(150, 100) & 0xFFFFFF00u, 0x1B215000u);
    EXPECT_NE(Pixel(50, 100), kGreen);
    // Shared by reference: one change reaches both users.
    content.material()->SetFloat("_StencilComp", 8);
    Draw();
    EXPECT_EQ(Pixel(150, 100), kGreen);
}

TEST_F(PresenterTest, OverrideSortingAndRectClipping) {
    Image& low = Box("Low", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    auto* sorted = low.gameObject().AddComponent<Canvas>();
    sorted->overrideSorting = true;
    sorted->sortingOrder = 5;
    Box("High", {0, 0}, {100, 100}, Color{0, 1, 0, 1});
    Draw();
    EXPECT_EQ(Pixel(100, 100), kRed);  // order 5 draws above the root's 0
    sorted->sortingOrder = -1;
    Draw();
    EXPECT_EQ(Pixel(100, 100), kGreen);
    // Root canvases of one order draw in sibling order.
    auto* popup = GameObject::Create("Popup", nullptr, true).get();
    popup->AddComponent<Canvas>();
    Box("Cover", {0, 0}, {100, 100}, Color{1, 0, 0, 1}, &popup->transform());
    Draw();
    EXPECT_EQ(Pixel(100, 100), kRed);
    popup->transform().SetAsFirstSibling();
    Draw();
    EXPECT_EQ(Pixel(100, 100), kGreen);
    World::Instance().Destroy(popup);
    GameObject& viewport = Child("Viewport");
    Rect(viewport).setSizeDelta({20, 20});
    viewport.AddComponent<RectMask2D>();
    Box("Clipped", {0, 0}, {200, 200}, Color{1, 0, 0, 1}, &viewport.transform());
    Draw();
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(Pixel(100, 120), kGreen);
}

TEST_F(PresenterTest, TextLeavesInkInItsRectangle) {
    GameObject& o = Child("Label");
    Rect(o).setSizeDelta({200, 100});
    Text* text = o.AddComponent<Text>();
    text->setFontSize(80);
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setText("HH");
    Draw();
    int32_t ink = 0;
    for (int32_t x = 50; x < 150; ++x) {
        ink += (Pixel(x, 100) >> 24) > 0xC0u ? 1 : 0;
    }
    EXPECT_GT(ink, 10);  // the bars of both letters cross the middle row
    EXPECT_LT(ink, 90);
}

// A square of 2 x 2 world units in its colour.
class SquareRenderer : public Renderer {
public:
    const UIVertexList* mesh() override {
        if (square_.empty()) {
            const Color32 c = Color32::From(color);
            square_ = {UIVertex::Make({-1, -1, 0}, c, {0, 0}), UIVertex::Make({-1, 1, 0}, c, {0, 1}),
                       UIVertex::Make({1, 1, 0}, c, {1, 1}),   UIVertex::Make({1, 1, 0}, c, {1, 1}),
                       UIVertex::Make({1, -1, 0}, c, {1, 0}),  UIVertex::Make({-1, -1, 0}, c, {0, 0})};
        }
        return &square_;
    }
    Color color;

private:
    UIVertexList square_;
};

TEST_F(PresenterTest, RenderersSortWithCameraCanvasesAndImageEffectsSeeTheFrame) {
    auto* cameraObject = GameObject::Create("Camera").get();
    cameraObject->transform().setPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    Box("Under", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    auto* square = GameObject::Create("Square").get()->AddComponent<SquareRenderer>();
    square->color = Color{0, 1, 0, 1};
    square->sortingOrder = 1;
    Draw();
    EXPECT_EQ(Pixel(100, 100), kGreen);  // order 1 above the canvas's 0
    Image& over = Box("Over", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    auto* overCanvas = over.gameObject().AddComponent<Canvas>();
    overCanvas->overrideSorting = true;
    overCanvas->sortingOrder = 2;
    Draw();
    EXPECT_EQ(Pixel(100, 100), kRed);
    // An instance material is the renderer's own; the shared one stays as it was.
    const auto own = square->material();
    EXPECT_EQ(square->material(), own);
    EXPECT_EQ(square->drawnMaterial(), own);
    EXPECT_NE(own, Material::DefaultUI());
    // The image effect receives the finished picture and draws it through its material.
    auto darken = Material::Create("UI/Default");
    darken->SetVector("_Color", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    std::shared_ptr<Texture> seen;
    camera->SetImageEffect([&](const std::shared_ptr<Texture>& frame) {
        seen = frame;
        return darken;
    });
    Draw();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->GetPixel(100, 100), kRed);
    EXPECT_NEAR(static_cast<int>(Pixel(100, 100) >> 24), 0x80, 2);
}

TEST_F(PresenterTest, ZeroScreensBrokenFontsAndNotANumberAreHarmless) {
    ExpectError("cannot read font");
    EXPECT_EQ(Font::Decode("broken", {1, 2, 3}), nullptr);
    Image& lost = Box("Lost", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    Rect(lost.gameObject()).setAnchoredPosition({std::nanf(""), 0});
    Text* text = Child("Label").AddComponent<Text>();
    text->setFont(nullptr);
    text->setText("no font");
    Screen::SetSize(0, 0);
    Draw();
    EXPECT_EQ(device_->width(), 1);
    Screen::SetSize(kSize, kSize);
    Draw();
    EXPECT_FALSE(lost.Raycast({100, 100}, nullptr));
    EXPECT_EQ(Pixel(100, 100) & 0xFFFFFF00u, 0x1B215000u);
}

TEST_F(PresenterTest, CapturesPngAndJpeg) {
    Box("Back", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    Draw();
    const auto folder = std::filesystem::temp_directory_path() / "vossel-capture-test";
    for (const char* name : {"frame.png", "frame.jpg"}) {
        const auto path = folder / name;
        ASSERT_TRUE(device_->Capture(path.string()));
        auto loaded = Texture::Load(path.string());
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->width(), kSize);
        const uint32_t centre = loaded->GetPixel(100, 100);
        EXPECT_GT(centre >> 24, 0xF0u) << name;
        EXPECT_LT((centre >> 16) & 0xFF, 0x10u) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace host
