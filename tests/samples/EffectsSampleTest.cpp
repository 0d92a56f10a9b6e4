/*
 * Builds the effects sample on a headless device, lets two frames run, draws once and reads the
 * pixels back, all in the fixture's SetUp. The test then only looks up colours in that one still
 * picture, apart from a check of the line's mesh through the canvas. Class registration, the
 * canvas update hook and the screen size come before the sample is built, and the device takes its
 * size from the screen.
 */
#include "effects/EffectsSample.h"
#include "framework/LogWriter.h"
#include "host/assets/Register.h"
#include "host/clips/Register.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Image.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/Register.h"
#include "support/HostFixture.h"
#include "ui/effects/Register.h"
#include "ui/lists/Register.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// The effects sample drawn without a window, checked by its pixels (lower-left origin, 750 x 1334).
class EffectsSampleTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        RegisterWidgetClasses();
        RegisterAssetTypes();
        clips::RegisterClipClasses();
        ui::RegisterListClasses();
        ui::RegisterEffectClasses();
        LogWriter::SetSkipWrite(true);
        HostTest::SetUp();
        CanvasUpdates::Install();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        device_ = GraphicsDevice::CreateHeadless(Screen::width(), Screen::height());
        canvas_ = samples::BuildEffectsSample();
        Frames(2);
        Presenter::DrawFrame(*device_);
        device_->Capture("/tmp/vossel-effects-sample.png");
        pixels_ = device_->ReadPixels();
    }

    // The colour at a point given from the screen's centre, in canvas units (one a pixel here).
    uint32_t Rgb(int32_t x, int32_t y) const {
        // Moves the origin from the centre to the lower left corner: at 750 x 1334 the point (0,
        // 0) becomes (375, 667).
        x += Screen::width() / 2, y += Screen::height() / 2;
        // Rows are stored top first while y counts up, hence the flip. For (375, 667) the row is
        // 1334 - 1 - 667 = 666, and the byte offset (666 * 750 + 375) * 4 = 1999500.
        const size_t at = (static_cast<size_t>(Screen::height() - 1 - y) * static_cast<size_t>(Screen::width()) +
                           static_cast<size_t>(x)) *
                          4;
        // Packs the colour as 0xRRGGBB; the fourth byte of the pixel is left out.
        return (uint32_t{pixels_[at]} << 16) | (uint32_t{pixels_[at + 1]} << 8) | uint32_t{pixels_[at + 2]};
    }

    GameObject* canvas_ = nullptr;
    std::unique_ptr<GraphicsDevice> device_;
    std::vector<uint8_t> pixels_;
};

TEST_F(EffectsSampleTest, MasksBarsTextsAndDrawingShow) {
    constexpr uint32_t kCream = 0xFFF6E5;
    // Masks card at y 415: the outer mask spans x -320..200, the middle -180..180, the inner -50..190.
    EXPECT_EQ(Rgb(-300, 415 - 25 + 70), 0xFF5D6Cu) << "the outer bar inside the outer mask";
    EXPECT_EQ(Rgb(260, 415 - 25 + 70), kCream) << "and cut at its right edge";
    EXPECT_EQ(Rgb(0, 415 - 25), 0x4D8DFFu) << "the inner bar inside all three";
    // x = -100 lies within the outer and middle spans but left of -50, so the innermost mask alone
    // accounts for the cut.
    EXPECT_EQ(Rgb(-100, 415 - 25), kCream) << "cut by the innermost mask";
    EXPECT_EQ(Rgb(300, 415 - 25), 0x9B6BFFu) << "a later sibling is whole";
    // Bars at 60 %: filled to x = -300 + 360 = 60, the track beyond.
    for (int i = 0; i < 4; ++i) {
        // The rows are 54 apart, at y = 190, 136, 82 and 28. The samples at x = 40 and 120 lie
        // either side of the edge at 60.
        const int32_t y = 92 + 98 - 54 * i;
        EXPECT_NE(Rgb(40, y), 0x141937u) << "bar " << i << " filled";
        EXPECT_EQ(Rgb(120, y), 0x141937u) << "bar " << i << " empty past the edge";
    }
    // A fifth row, 4 * 54 = 216 below the first and 2 lower still, at y = -28. Past its fill the
    // card's cream shows instead of a track.
    EXPECT_EQ(Rgb(40, 92 + 98 - 216 - 2), 0xFF7AC8u) << "the sliced fill";
    EXPECT_EQ(Rgb(120, 92 + 98 - 216 - 2), kCream);
    auto* line = canvas_->transform().Find("Line")->gameObject().GetComponent<Image>();
    EXPECT_EQ(line->mesh().size(), 12u) << "two bands";
    int32_t blue = 0;
    for (int32_t x = -320; x < -120; ++x) {
        blue += Rgb(x, -515) == 0x4D8DFFu ? 1 : 0;
    }
    // 200 columns are sampled and just over half must match, so the exact ends of the stroke don't
    // matter.
    EXPECT_GT(blue, 100) << "the corner line across";
    EXPECT_EQ(Rgb(-140, -560), 0x4D8DFFu) << "and down";
    EXPECT_EQ(Rgb(-140, -480), kCream) << "nothing beyond its end";
}

}  // namespace
}  // namespace host
