/*
 * Drives components that animate masks, outlines and progress bars by writing shader properties,
 * and compares those properties with values worked out by hand. Time is advanced in two ways: Step
 * moves the world by a tenth of a second, while the fixture's Frames moves it by a sixtieth, and
 * some expectations add up both. Several components read their set-up when they become active, so
 * those tests build the object inactive, fill its fields and switch it on last. The progress bar
 * tests reuse the mask fixture.
 */
#include "framework/LogWriter.h"
#include "host/clips/ClipData.h"
#include "host/clips/ClipGraphic.h"
#include "host/graph/World.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetFixture.h"
#include "ui/effects/ProgressBar.h"
#include "ui/effects/Register.h"
#include "ui/effects/ShaderMasks.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Seconds per Step. Large enough to cross whole animations in a few calls, so the expected values
// are a rate times a count of steps.
constexpr double kStep = 0.1;

class ShaderMasksTest : public host::testing::WidgetTest {
protected:
    // The folder is added on the first call and its count kept, while the assertion runs for each
    // test. Log writing is switched off so that the tests leave no log output behind.
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterEffectClasses();
        LogWriter::SetSkipWrite(true);
        static const int32_t shaders = host::Shader::AddFolder(VOSSEL_CONTENT_DIR "/shaders");
        ASSERT_GE(shaders, 6);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host::World::Instance().Frame(kStep);
        }
    }
    // Gives the image a new material of its own, so properties written by the component under test
    // do not reach other images. The tests call it before they add that component.
    host::Image& Own(host::GameObject& o, const char* shader) {
        auto* image = o.AddComponent<host::Image>();
        image->setMaterial(host::Material::Create(shader));
        return *image;
    }
};

TEST_F(ShaderMasksTest, FocusShrinksItsHoleOverTheDuration) {
    host::GameObject& o = Child("Focus");
    host::Image& image = Own(o, "UI/FocusMask");
    auto* focus = o.AddComponent<FocusMask>();
    EXPECT_EQ(Rect(o).sizeDelta(), glm::vec2(3000, 3000));
    // The target is the middle of the rect, which is 0.5 in both directions; the z of 5 has no
    // effect on the centre.
    focus->FocusTo({0, 0, 5}, 400, 100, 1);
    EXPECT_EQ(image.material()->GetVector("_Center"), glm::vec4(0.5f, 0.5f, 0, 0));
    EXPECT_FLOAT_EQ(image.material()->GetFloat("_Radius"), 400);
    Step(5);
    // Five steps are half of the one second, so the radius is halfway from 400 to 100.
    EXPECT_NEAR(image.material()->GetFloat("_Radius"), 250, 1e-3);
    Step(20);
    EXPECT_FLOAT_EQ(image.material()->GetFloat("_Radius"), 100) << "held at the target";
    focus->FocusTo({300, -600, 0}, 50, 10, 0);
    EXPECT_FLOAT_EQ(image.material()->GetFloat("_Radius"), 10) << "no duration: the target at once";
    // The rect is 3000 wide, so the centre is 0.5 + 300 / 3000 = 0.6 across and 0.5 - 600 / 3000 =
    // 0.3 up.
    EXPECT_NEAR(image.material()->GetVector("_Center").x, 0.6f, 1e-6);
    EXPECT_NEAR(image.material()->GetVector("_Center").y, 0.3f, 1e-6);
}

TEST_F(ShaderMasksTest, SeventyChildrenGiveSixtyFourHoles) {
    host::GameObject& o = Child("Net");
    Rect(o).setSizeDelta({1000, 1000});
    host::Image& image = Own(o, "UI/Default");
    for (int i = 0; i < 70; ++i) {
        host::GameObject& hole = Child("Hole", &o.transform());
        // Child 3 is half a unit wide, below the limit for a hole. The others are 100 square and
        // sit one unit further right each time, so a slot can be told by its x.
        Rect(hole).setSizeDelta({i == 3 ? 0.5f : 100.0f, 100});
        Rect(hole).setAnchoredPosition({static_cast<float>(i), 0});
    }
    o.AddComponent<NetMask>();
    Frames(1);
    EXPECT_EQ(image.material()->shader()->name(), "UI/CCircle");
    const std::vector<glm::vec4> holes = image.material()->GetVectorArray("_HoleVectors");
    ASSERT_EQ(holes.size(), 64u);
    EXPECT_NEAR(holes[0].x, 0.5f, 1e-6);
    // Half the width over the mask's size: 50 / 1000 = 0.05.
    EXPECT_NEAR(holes[0].z, 0.05f, 1e-6);
    EXPECT_NEAR(holes[0].w, 0.021f, 1e-6);
    EXPECT_EQ(holes[3], glm::vec4(0)) << "too narrow";
    // The narrow child leaves a zero slot and does not pull the later ones forward, so slot 63
    // belongs to child 63. The last six children get no hole.
    EXPECT_NEAR(holes[63].x, 0.5f + 63 / 1000.0f, 1e-6) << "later slots keep their index";
}

TEST_F(ShaderMasksTest, OutlineChoosesItsShader) {
    for (auto [type, shader] : {std::pair{GraphicOutline::GraphicOutlineType::Raw, "UI/ui_outline_etc1"},
                                std::pair{GraphicOutline::GraphicOutlineType::Out, "UI/ui_outline_bottom_etc1"},
                                std::pair{static_cast<GraphicOutline::GraphicOutlineType>(2), "UI/Default"}}) {
        host::GameObject& o = Child("Outlined");
        // The type has to be set before activation, since the shader is chosen when the component
        // wakes.
        o.SetActive(false);
        auto* image = o.AddComponent<host::Image>();
        o.AddComponent<GraphicOutline>()->otype = type;
        o.SetActive(true);
        EXPECT_EQ(image->material()->shader()->name(), shader);
    }
}

TEST_F(ShaderMasksTest, MaskImagePassesItsTexture) {
    host::GameObject& o = Child("Masked");
    auto* image = o.AddComponent<MaskImage>();
    image->setMaterial(host::Material::Create("UI/MaskImage"));
    auto texture = std::make_shared<host::Texture>(4, 4);
    image->Mask(texture);
    EXPECT_EQ(image->material()->GetTexture("_MaskTex"), texture);
}

TEST_F(ShaderMasksTest, SkeletonRisesThenRestsAndHides) {
    host::GameObject& o = Child("Rise");
    Rect(o).setSizeDelta({200, 200});
    host::GameObject& skeleton = Child("Skeleton", &o.transform());
    auto* graphic = skeleton.AddComponent<host::clips::ClipGraphic>();
    graphic->setMaterial(host::Material::Create("UI/SkeletonMask"));
    auto* mask = o.AddComponent<SkeletonMask>();
    host::GameObject& maskObject = Child("MaskImg");
    mask->maskImg = maskObject.AddComponent<host::Image>();
    mask->hideTd = 0.5f;
    // The graphic has no clip data, so the request to play fails with this error, and the mask
    // must carry on moving regardless.
    ExpectError("no clip 'shengji'");
    Frames(1);
    // Two steps of a sixtieth at 0.39 per second, counted up from -0.8.
    EXPECT_NEAR(mask->reviseY, -0.8f + 2 * 0.39f / 60.0f, 1e-5f) << "the set-up steps once, then the frame";
    Step(26);
    // 26 steps add 2.6 seconds to the two sixtieths, giving -0.8 + 0.39 * 2.633, about 0.227. One
    // more step takes it past the end of the rise.
    EXPECT_NEAR(mask->reviseY, -0.8f + 0.39f * (2.6f + 2.0f / 60), 1e-4f);
    EXPECT_TRUE(o.activeSelf());
    Step(1);
    EXPECT_FLOAT_EQ(mask->maskSize.y, mask->sizeSelf.z) << "rests";
    EXPECT_FLOAT_EQ(skeleton.transform().localPosition().y, 0.0f);
    EXPECT_TRUE(o.activeSelf());
    // Five steps make up the half second of hideTd. The object was still active just before, so
    // resting and hiding are shown to be separate stages.
    Step(5);
    EXPECT_FALSE(o.activeSelf()) << "hidden once it has stayed hideTd";
    EXPECT_EQ(graphic->material()->GetVector("_MaskSize"), mask->maskSize);
}

TEST_F(ShaderMasksTest, WithoutAMaskImageTheGraphicStillMoves) {
    host::GameObject& o = Child("Rise");
    Rect(o).setSizeDelta({200, 200});
    auto* graphic = Child("Skeleton", &o.transform()).AddComponent<host::clips::ClipGraphic>();
    graphic->setMaterial(host::Material::Create("UI/SkeletonMask"));
    auto* mask = o.AddComponent<SkeletonMask>();
    Step(1);
    // Without a mask image the rise starts at -1.0, not -0.8, and has moved a single step: 0.39 *
    // 0.1 = 0.039.
    EXPECT_NEAR(mask->reviseY, -1.0f + 0.039f, 1e-5f);
    EXPECT_FALSE(graphic->material()->HasProperty("_MaskTex"));
}

// A bar over a fill area 300 wide, its sprite 100 pixels with caps of 20.
class ProgressBarTest : public ShaderMasksTest {
protected:
    // Builds Fill with Mask and Blink below it and Bar below Mask. The object stays inactive until
    // the fields and the type are filled in, because the type decides how materials and rects are
    // prepared.
    ProgressBar& Bar(ProgressBarType type) {
        host::GameObject& o = Child("Progress");
        o.SetActive(false);
        host::GameObject& fill = Child("Fill", &o.transform());
        Rect(fill).setSizeDelta({300, 40});
        host::GameObject& mask = Child("Mask", &fill.transform());
        host::GameObject& bar = Child("Bar", &mask.transform());
        host::GameObject& blink = Child("Blink", &fill.transform());
        auto* progress = o.AddComponent<ProgressBar>();
        progress->FillArea = &Rect(fill);
        auto* image = bar.AddComponent<host::Image>();
        image->setSprite(std::make_shared<host::Sprite>(std::make_shared<host::Texture>(100, 40),
                                                        host::Rect{0, 0, 100, 40}, glm::vec4(20, 0, 20, 0)));
        progress->Bar = image;
        progress->Mask = mask.AddComponent<host::Image>();
        progress->Blink = blink.AddComponent<host::Image>();
        progress->barType = type;
        o.SetActive(true);
        return *progress;
    }
};

TEST_F(ProgressBarTest, FourKindsAgreeOnTheFillEdge) {
    ProgressBar& uv = Bar(ProgressBarType::UVClip);
    ProgressBar& mask = Bar(ProgressBarType::MaskClip);
    ProgressBar& window = Bar(ProgressBarType::InMaskClip);
    ProgressBar& extend = Bar(ProgressBarType::Extend);
    EXPECT_EQ(uv.Bar->material()->shader()->name(), "UI/scissor_rect");
    EXPECT_EQ(mask.Mask->material()->shader()->name(), "UI/stencil_mask");
    EXPECT_FLOAT_EQ(mask.Bar->material()->GetFloat("_Stencil"), 248);
    EXPECT_FLOAT_EQ(mask.Mask->material()->GetFloat("_StencilOpFail"), 2);
    // The second number is where the edge falls in the sprite, whose caps keep their 20 pixels
    // while the middle 60 stretch over 260. A value of 0.05 is 15 units, still in the left cap, so
    // 15 / 100 = 0.15. A value of 0.95 ends 15 units short of the right side, so 0.85. Values
    // outside 0 to 1 are clamped.
    for (auto [value, u] : {std::pair{0.05f, 0.15f}, std::pair{0.5f, 0.5f}, std::pair{0.95f, 0.85f},
                            std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}}) {
        const float edge = std::clamp(value, 0.0f, 1.0f) * 300;
        for (ProgressBar* bar : {&uv, &mask, &window, &extend}) {
            bar->SetValue(value);
            EXPECT_NEAR(bar->_rectBlink->anchoredPosition().x, edge, 1e-3) << value;
        }
        EXPECT_NEAR(uv.Bar->material()->GetFloat("_Range"), u, 1e-5) << value;
        // MaskClip narrows the mask to the edge, and Extend resizes the bar itself. InMaskClip
        // slides the mask left and the bar right by the same amount, so the bar stands still while
        // the window over it moves: at an edge of 15 the mask is at -285 and the bar at 285.
        EXPECT_NEAR(mask._rectMask->rect().width, edge, 1e-3);
        EXPECT_NEAR(window._rectMask->localPosition().x, edge - 300, 1e-3);
        EXPECT_NEAR(window._rectBar->localPosition().x, 300 - edge, 1e-3);
        EXPECT_NEAR(extend._rectBar->rect().width, edge, 1e-3);
    }
    // The limits squeeze the range: 0 maps to 0.1 * 300 = 30, 1 maps to 0.9 * 300 = 270, and 0.5
    // lands on 150.
    uv.minValue = 0.1f;
    uv.maxValue = 0.9f;
    uv.SetValue(0);
    EXPECT_NEAR(uv._rectBlink->anchoredPosition().x, 30, 1e-3);
    uv.SetValue(1);
    EXPECT_NEAR(uv._rectBlink->anchoredPosition().x, 270, 1e-3);
    uv.Bar = nullptr;
    uv.SetValue(0.5f);
    EXPECT_NEAR(uv._rectBlink->anchoredPosition().x, 150, 1e-3) << "the marker moves without a bar";
}

TEST_F(ProgressBarTest, SettingsPickAPresetStep) {
    host::GameObject& o = Child("Steps");
    auto* image = o.AddComponent<host::Image>();
    auto* steps = o.AddComponent<ProgressSetting>();
    steps->settings = {0.25f, 0.75f};
    steps->SetProgress(1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    // Both indices lie outside the two settings, so the fill keeps its last value.
    steps->SetProgress(2);
    steps->SetProgress(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    host::GameObject& bare = Child("Bare");
    // Neither an image nor any settings: the call has to do nothing and return.
    bare.AddComponent<ProgressSetting>()->SetProgress(0);
}

TEST_F(ProgressBarTest, TheDownloadPanelFillsInTwoAndAHalfSeconds) {
    host::GameObject& panel = Child("PanelTemplate");
    // The template stays inactive and is only copied; the loader finds the progress image in its
    // copy by these child names. Template and parent are set before the first frame, which builds
    // the panel.
    panel.SetActive(false);
    host::GameObject& node = Child("node_progress", &panel.transform());
    Child("img_progress", &node.transform()).AddComponent<host::Image>();
    host::GameObject& o = Child("Loader");
    auto* loader = o.AddComponent<LoadDownloadUI>();
    loader->panelTemplate = &panel;
    loader->parent = &o.transform();
    Frames(1);
    ASSERT_TRUE(loader->_progressImage);
    EXPECT_NE(o.transform().Find("DownloadPanel"), nullptr);
    Step(12);
    // The fill grows by 0.4 per second: 12 steps give 0.48, and the first frame added 0.4 / 60.
    EXPECT_NEAR(loader->_progressImage->fillAmount(), 0.48f + 0.4f / 60, 1e-4);
    Step(13);
    // 25 steps are 2.5 seconds. With the first frame the sum would pass 1 slightly, so this also
    // checks that the fill stops at 1.
    EXPECT_FLOAT_EQ(loader->_progressImage->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace ui
