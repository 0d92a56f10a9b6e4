#include "host/render/GraphicsDevice.h"
#include "host/render/Screen.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/Register.h"
#include "support/HostFixture.h"
#include "widgets/WidgetsSample.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// The widgets sample drawn without a window, checked by its pixels (lower-left origin, 750 x 1334).
class WidgetsSampleTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        RegisterWidgetClasses();
        HostTest::SetUp();
        CanvasUpdates::Install();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        device_ = GraphicsDevice::CreateHeadless(Screen::width(), Screen::height());
        samples::BuildWidgetsSample();
        Frames(1);
        Presenter::DrawFrame(*device_);
        pixels_ = device_->ReadPixels();
    }

    uint32_t Rgb(int32_t x, int32_t y) const {
        const size_t at = (static_cast<size_t>(Screen::height() - 1 - y) * static_cast<size_t>(Screen::width()) +
                           static_cast<size_t>(x)) *
                          4;
        return (uint32_t{pixels_[at]} << 16) | (uint32_t{pixels_[at + 1]} << 8) | uint32_t{pixels_[at + 2]};
    }

    std::unique_ptr<GraphicsDevice> device_;
    std::vector<uint8_t> pixels_;
};

TEST_F(WidgetsSampleTest, CardButtonMaskAndTextShow) {
    EXPECT_EQ(Rgb(20, 20), 0x1B2150u);    // night blue around the card
    EXPECT_EQ(Rgb(100, 787), 0xFFF6E5u);  // the sliced card, cream to its edge
    EXPECT_EQ(Rgb(77, 787), 0xFFF6E5u);
    EXPECT_EQ(Rgb(210, 457), 0x4CD97Bu);  // the sliced button
    // Inside the disc the stripes show; outside it, within the stripes' own rectangle, the mask hides them.
    const uint32_t inside = Rgb(330, 827);
    EXPECT_TRUE(inside == 0xFF5D6Cu || inside == 0xFFD93Du) << std::hex << inside;
    EXPECT_EQ(Rgb(170, 827), 0xFFF6E5u);
    EXPECT_EQ(Rgb(375, 827 + 160), 0xFFF6E5u);
    // The title leaves dark ink on its middle row.
    int32_t ink = 0;
    for (int32_t x = 150; x < 600; ++x) {
        ink += (Rgb(x, 1147) >> 16) < 0x60u ? 1 : 0;
    }
    EXPECT_GT(ink, 20);
}

}  // namespace
}  // namespace host
