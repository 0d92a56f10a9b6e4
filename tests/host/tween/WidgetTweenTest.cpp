/*
 * Checks the tween shortcuts for widget properties: rectangle position and size, image colour and
 * fill, and group alpha. One child object carries all the components, and a table pairs a function
 * that starts a tween with one that reads its property. Time passes by counting frames, 30 of them
 * making half a second.
 */
#include "host/tween/GraphicTweens.h"
#include "host/tween/RectTweens.h"
#include "host/tween/Register.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace host::tween {
namespace {

class WidgetTweenTest : public testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterTweenClasses();
        GameObject& o = Child("Image");
        rect = &Rect(o);
        image = o.AddComponent<Image>();
        group = o.AddComponent<CanvasGroup>();
        Reset();
    }
    // Gives every case the same start, from which the expected halves follow: a width going from
    // 100 to 300 reads 200.
    void Reset() {
        rect->setAnchoredPosition({0, 0});
        rect->setSizeDelta({100, 100});
        image->setColor({0, 0, 0, 1});
        image->setFillAmount(1);
        group->alpha = 1;
    }

    RectTransform* rect = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(WidgetTweenTest, ShortcutsMoveTheirPropertyHalfWayInHalfTheTime) {
    struct Case {
        const char* name;
        std::function<Tween()> start;
        std::function<float()> read;
        float half;
    };
    const Case cases[] = {
        {"anchored",
         [&] {
             return AnchorPos(*rect, {40, -20}, 1);
         },
         [&] { return rect->anchoredPosition().y; }, -10},
        {"anchored x", [&] { return AnchorPosX(*rect, 40, 1); }, [&] { return rect->anchoredPosition().x; }, 20},
        {"anchored y", [&] { return AnchorPosY(*rect, 40, 1); }, [&] { return rect->anchoredPosition().y; }, 20},
        {"size",
         [&] {
             return SizeDelta(*rect, {300, 100}, 1);
         },
         [&] { return rect->sizeDelta().x; }, 200},
        {"colour",
         [&] {
             return Colour(*image, {1, 0, 0, 0}, 1);
         },
         [&] { return image->color().r; }, 0.5f},
        {"fade", [&] { return Fade(*image, 0, 1); }, [&] { return image->color().a; }, 0.5f},
        {"fill", [&] { return FillAmount(*image, 0, 1); }, [&] { return image->fillAmount(); }, 0.5f},
        {"group", [&] { return Fade(*group, 0, 1); }, [&] { return group->alpha; }, 0.5f},
    };
    for (const Case& c : cases) {
        Reset();
        // The tween is made here, after the reset, because the table holds functions rather than
        // tweens. Linear easing is needed for the halves; the default out-quad would be at three
        // quarters by now.
        Tween t = c.start().SetEase(Ease::Linear);
        for (int i = 0; i < 30; ++i) {
            Frames(1);
        }
        EXPECT_NEAR(c.read(), c.half, 1e-3f) << c.name;
        // Stops the tween at half-way, so that it cannot write over the reset values of the next
        // case.
        t.Kill();
    }
}

TEST_F(WidgetTweenTest, FadeKeepsTheColour) {
    image->setColor({0.2f, 0.4f, 0.6f, 0});
    Tween fade = Fade(*image, 1, 0.1f);
    // Ten frames are about 0.17 s, past the end at 0.1 s. Alpha must arrive at 1 with red, green
    // and blue exactly as set.
    Frames(10);
    EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace host::tween
