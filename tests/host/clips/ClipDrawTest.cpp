// Clips drawn into real pixels, without a window.

#include "host/clips/ClipGraphic.h"
#include "host/clips/ClipRenderer.h"
#include "host/clips/Register.h"
#include "host/graph/Asset.h"
#include "host/render/Camera.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/WidgetFixture.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

namespace host::clips {
namespace {

constexpr int32_t kSize = 200;
constexpr uint32_t kRed = 0xFF0000FFu;
constexpr uint32_t kGreen = 0x00FF00FFu;
constexpr uint32_t kBackground = 0x1B215000u;
constexpr uint32_t kNoAlpha = 0xFFFFFF00u;
constexpr int32_t kPart = 40;  // texels, drawn as as many canvas units (pixels of an overlay canvas)

// A red block on the left that slides right, a green block on the right that fades out.
constexpr const char* kSlide = R"({
    "parts": ["red", "green"],
    "clips": {"slide": {"duration": 1, "keys": {
        "red": [{"t": 0, "sprite": "red", "pos": [-50, 0]}, {"t": 1, "pos": [-10, 0]}],
        "green": [{"t": 0, "sprite": "green", "pos": [50, 0]}, {"t": 1, "color": "#FFFFFF00"}]}}}
})";

class ClipDrawTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterClipClasses();
        Screen::SetSize(kSize, kSize);
        static const int32_t shaders = Shader::AddFolder(VOSSEL_CONTENT_DIR "/shaders");
        ASSERT_GE(shaders, 2);
        if (!device_) {
            device_ = GraphicsDevice::CreateHeadless(kSize, kSize);
        }
        // One atlas: red texels on the left half, green on the right.
        atlas_ = std::make_shared<Texture>(2 * kPart, kPart);
        atlas_->setFilter(Texture::Filter::Nearest);
        for (int32_t y = 0; y < kPart; ++y) {
            for (int32_t x = 0; x < 2 * kPart; ++x) {
                atlas_->SetPixel(x, y, x < kPart ? kRed : kGreen);
            }
        }
        AssetLookup::Install([this](std::type_index, std::string_view path) -> std::shared_ptr<Asset> {
            if (path == "red") {
                return std::make_shared<Sprite>(atlas_, host::Rect{0, 0, kPart, kPart});
            }
            if (path == "big red") {  // 4 world units wide
                return std::make_shared<Sprite>(atlas_, host::Rect{0, 0, kPart, kPart}, glm::vec4(0.0f),
                                                glm::vec2(0.5f), 10.0f);
            }
            if (path == "green") {
                return std::make_shared<Sprite>(atlas_, host::Rect{kPart, 0, kPart, kPart});
            }
            return nullptr;
        });
        Frames(1);
    }
    void TearDown() override {
        AssetLookup::Install(nullptr);
        WidgetTest::TearDown();
    }
    static void TearDownTestSuite() { device_.reset(); }

    uint32_t Pixel(int32_t x, int32_t y) { return vossel::testing::PixelAt(device_->ReadPixels(), kSize, kSize, x, y); }
    void Draw() {
        Frames(1);
        Presenter::DrawFrame(*device_);
    }

    std::shared_ptr<Texture> atlas_;
    static inline std::unique_ptr<GraphicsDevice> device_;
};

TEST_F(ClipDrawTest, PartsDrawFromTheAtlasWhereTheClipPutsThem) {
    auto* graphic = Child("fx").AddComponent<ClipGraphic>();
    graphic->setData(ClipData::FromJson("slide", kSlide));
    graphic->Play("slide", false);
    graphic->setSpeed(0);  // held at its first frame
    Draw();
    // The canvas centre is pixel (100, 100): red covers x 30 .. 70, green 130 .. 170.
    EXPECT_EQ(Pixel(50, 100), kRed);
    EXPECT_EQ(Pixel(150, 100), kGreen);
    EXPECT_EQ(Pixel(85, 100) & kNoAlpha, kBackground);
    EXPECT_EQ(Pixel(100, 100) & kNoAlpha, kBackground);
    graphic->setSpeed(1);
    for (int i = 0; i < 29; ++i) {
        Frames(1);
    }
    Draw();
    EXPECT_EQ(Pixel(85, 100), kRed);     // red now covers 50 .. 90
    EXPECT_NE(Pixel(150, 100), kGreen);  // half faded
    for (int i = 0; i < 40; ++i) {
        Frames(1);
    }
    Draw();
    EXPECT_EQ(Pixel(150, 100) & kNoAlpha, kBackground);  // held at the last frame: gone
    EXPECT_EQ(Pixel(85, 100), kRed);
}

TEST_F(ClipDrawTest, RenderersDrawInTheWorldForTheCamera) {
    auto camera = GameObject::Create("Camera");
    camera->transform().setLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();  // 10 world units high: 20 pixels a unit
    auto* renderer = GameObject::Create("fx")->AddComponent<ClipRenderer>();
    renderer->setData(ClipData::FromJson("still", R"({"parts": ["p"], "clips": {"still": {"duration": 1,
        "keys": {"p": [{"t": 0, "sprite": "big red"}]}}}})"));
    renderer->Play("still", true);
    Draw();
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(Pixel(65, 100), kRed);  // 80 pixels wide about the centre
    EXPECT_EQ(Pixel(50, 100) & kNoAlpha, kBackground);
    renderer->setColor({1, 1, 1, 0});
    Draw();
    EXPECT_EQ(Pixel(100, 100) & kNoAlpha, kBackground);
}

}  // namespace
}  // namespace host::clips
