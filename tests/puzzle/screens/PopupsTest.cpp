// The pop-ups' rules that no tap shows directly: the coin curve of a classic result and the needle's zones, the
// text-width fitting and the tutorial's cut-out mask.

#include "ScreensFixture.h"

#include "host/assets/BuiltinAssets.h"
#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/render/Screen.h"
#include "host/render/Shader.h"
#include "host/text/Font.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/GameOverPop.h"
#include "puzzle/screens/LinkOpener.h"
#include "puzzle/screens/MyGuideMask.h"
#include "puzzle/screens/Register.h"
#include "puzzle/screens/TextWidthCtrl.h"
#include "puzzle/services/UIManager.h"

#include <string>

namespace minigame_6::testing {

namespace {

TEST(ResultCoinsTest, TheCurveKeepsItsJumps) {
    struct Case {
        int32_t score;
        int32_t coins;
    };
    // The pairs sit on both sides of each jump. The payout rests at 10 up to a score of 2000 and
    // leaps from 14 to 20 between 3000 and 3001, from 41 to 42 past 5000 and from 67 to 70 past
    // 7000. The round score belongs to the lower side in each of these.
    const Case cases[] = {{0, 10},    {500, 10},  {1500, 10}, {2000, 10}, {2500, 11}, {3000, 14},   {3001, 20},
                          {4000, 35}, {5000, 41}, {5001, 42}, {7000, 67}, {7001, 70}, {10000, 100}, {20000, 167}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameOverPop::CoinsForScore(c.score), c.coins) << "score " << c.score;
    }
}

TEST(ResultNeedleTest, TheZonesAreUnevenOnTheOuterSide) {
    struct Case {
        float x;
        int32_t multiplier;
    };
    // The middle zone is even and excludes its edges: 43.9 pays 5 and 44 pays 3 on both sides. The
    // outer edges differ: on the left, 2 starts at -128, on the right at 125, so the zones paying
    // 3 are 84 and 81 wide.
    const Case cases[] = {{-203, 2},  {-128, 2}, {-127.9f, 3}, {-44, 3}, {-43.9f, 5}, {0, 5},
                          {43.9f, 5}, {44, 3},   {124.9f, 3},  {125, 2}, {200, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameOverPop::MultiplierAt(c.x), c.multiplier) << "x " << c.x;
    }
}

// Tests single widgets on a bare canvas, without the puzzle's scene, so each test builds the
// objects it needs.
class ScreenWidgetsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterScreensClasses();
        host::CanvasUpdates::Install();
        host::BuiltinAssets::Instance().SetRoot(VOSSEL_PACKED_CONTENT);
        // A static local is set once per process, so the shader folder is added for the first test
        // and later ones just see the same count.
        static const int32_t shaders = host::Shader::AddFolder(VOSSEL_PACKED_CONTENT "/shaders");
        ASSERT_GT(shaders, 0);
        canvas = host::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<host::Canvas>();
    }
    void TearDown() override {
        // The asset root is shared by the whole process, so it is emptied again for the tests that
        // follow.
        host::BuiltinAssets::Instance().SetRoot({});
        ServicesTest::TearDown();
    }
    host::GameObject& Child(const char* name) { return *host::GameObject::Create(name, &canvas->transform(), true); }
    // The cast is unchecked: it holds for objects created with a RectTransform, as Child and the
    // target below do through the `true` in Create.
    static host::RectTransform& Rect(host::GameObject& object) {
        return static_cast<host::RectTransform&>(object.transform());
    }

    host::Ref<host::GameObject> canvas;
};

TEST_F(ScreenWidgetsTest, ALabelGrowsWithItsTextBetweenItsLimitsAndShrinksItsFontPastThem) {
    host::GameObject& object = Child("Label");
    // The starting width lies between the limits of 100 and 500, so a fit that did nothing would
    // show as 240.
    Rect(object).setSizeDelta({240, 60});
    auto* text = object.AddComponent<host::Text>();
    text->setFont(host::Font::Default());
    text->setFontSize(36);
    text->setText("Hi");
    auto* fit = object.AddComponent<TextWidthCtrl>();
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(object).sizeDelta().x, 100.0f) << "a short text keeps the least width";
    EXPECT_TRUE(text->resizeTextForBestFit());

    text->setText("A label of some words");
    Frames(1);
    // The width depends on the font, so it is taken from the label itself. The two asserts make
    // sure this text falls between the limits, as otherwise the comparison would test a limit
    // again.
    const float wanted = text->preferredWidth();
    ASSERT_GT(wanted, 100.0f);
    ASSERT_LT(wanted, 500.0f);
    EXPECT_FLOAT_EQ(Rect(object).sizeDelta().x, wanted);
    // The fit changes the width alone and leaves the height as it was set.
    EXPECT_FLOAT_EQ(Rect(object).sizeDelta().y, 60.0f);

    text->setText("A label of many more words than the widest label can ever hold in one line");
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(object).sizeDelta().x, 500.0f);
    EXPECT_TRUE(text->resizeTextForBestFit());
    fit->bestFit = false;
    // Called directly, so the changed flag is applied without waiting for a frame or a new text.
    fit->UpdateTextSize(true);
    EXPECT_FALSE(text->resizeTextForBestFit());
}

TEST_F(ScreenWidgetsTest, TheGuideMaskCutsItsHoleAndLetsTouchesThroughItsTarget) {
    host::GameObject& cover = Child("Cover");
    auto* image = cover.AddComponent<host::Image>();
    auto* mask = cover.AddComponent<MyGuideMask>();
    // The image is set after the component was added, so Awake is called by hand below to make the
    // mask's own material from it.
    mask->_Mask = image;
    mask->Awake();  // as a template's wake does, with the image already set
    ASSERT_TRUE(mask->_materia);
    EXPECT_NE(mask->_materia, host::Material::DefaultUI()) << "the shared material must not carry the hole";
    EXPECT_EQ(image->material(), mask->_materia);

    mask->CreateCircleMask({10, 20, 5}, 30, {1, 2, 3}, 4);
    // The default of -1 tells a property that was not set from one set to 0, which is the value
    // for a circle.
    EXPECT_EQ(mask->_materia->GetFloat("_MaskType", -1), 0.0f);
    // The circle's centre and radius share one vector: (10, 20) and 30, with the centre's z of 5
    // dropped. In _TopOri the z of 3 gives way to the last argument, 4.
    EXPECT_EQ(mask->_materia->GetVector("_Origin"), glm::vec4(10, 20, 30, 0));
    EXPECT_EQ(mask->_materia->GetVector("_TopOri"), glm::vec4(1, 2, 4, 0));
    mask->CreateRectangleMask({5, 6}, {70, 80}, 9);
    EXPECT_EQ(mask->_materia->GetFloat("_MaskType", -1), 1.0f);
    // For the rectangle the same vector carries the position and both sizes, so the mask type
    // decides how its last two values are to be read.
    EXPECT_EQ(mask->_materia->GetVector("_Origin"), glm::vec4(5, 6, 70, 80));
    mask->CreateCircleRectangleMask({5, 6}, {70, 80}, 9);
    EXPECT_EQ(mask->_materia->GetFloat("_MaskType", -1), 2.0f);
    EXPECT_EQ(mask->_materia->GetFloat("_Raid", -1), 9.0f);

    // Overlay canvas space: screen pixels about the screen's centre.
    const glm::vec2 centre(static_cast<float>(host::Screen::width()) / 2,
                           static_cast<float>(host::Screen::height()) / 2);
    EXPECT_TRUE(mask->IsRaycastLocationValid(centre, nullptr)) << "without a target the mask catches every touch";
    // Without a parent the target stands at the origin, which is the screen's centre in overlay
    // space.
    host::GameObject& target = *host::GameObject::Create("Target", nullptr, true);
    Rect(target).setSizeDelta({100, 100});
    mask->SetTargetImage(&target);
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre, nullptr)) << "a touch on the target passes through";
    // The target is 100 wide and reaches 50 to either side, so a point 80 to the right is outside
    // it and the mask catches the touch again.
    EXPECT_TRUE(mask->IsRaycastLocationValid(centre + glm::vec2(80, 0), nullptr));
}

TEST_F(ScreenWidgetsTest, ALinkIsFoundUnderItsOwnWordsOnly) {
    host::GameObject& object = Child("Links");
    Rect(object).setSizeDelta({700, 60});
    auto* text = object.AddComponent<host::Text>();
    text->setFont(host::Font::Default());
    text->setFontSize(30);
    const std::string source = "Read the <alink=https://vossel.example/privacy.html>policy</a> now";
    text->setText(source);
    auto* opener = object.AddComponent<LinkOpener>();
    Frames(1);  // lays the text out

    // The screen point at the middle of the glyph of source position `at` (all ASCII: bytes are 16-bit units).
    auto glyphAt = [&](size_t at) -> std::optional<glm::vec2> {
        // The layout records for each quad which source position it came from. Positions inside
        // the markup draw nothing, so asking for one of them gives nullopt.
        const host::TextGenerator& layout = text->cachedTextGenerator();
        for (size_t quad = 0; quad < layout.quadSources().size(); ++quad) {
            if (layout.quadSources()[quad] != static_cast<int32_t>(at)) {
                continue;
            }
            // A glyph has four corners, and corners 0 and 2 lie opposite each other, so half their
            // sum is its middle. The vertices are in pixels, hence the division by the pixels per
            // unit as well.
            const glm::vec3 middle = (layout.verts()[quad * 4].position + layout.verts()[quad * 4 + 2].position) /
                                     (2.0f * text->pixelsPerUnit());
            return host::RectTransform::WorldToScreenPoint(nullptr, object.transform().TransformPoint(middle));
        }
        return std::nullopt;
    };
    // Positions count through the whole source with its tags, not through the visible text. The
    // offset of 2 picks the "l" of "policy", well inside the link.
    const auto onLink = glyphAt(source.find("policy") + 2);
    const auto beside = glyphAt(source.find("Read") + 1);
    const auto after = glyphAt(source.find("now"));
    // Stops the test before the points are used, as dereferencing an empty one would be undefined.
    ASSERT_TRUE(onLink && beside && after);
    EXPECT_EQ(opener->LinkAt(*onLink, nullptr), std::optional<std::string>("https://vossel.example/privacy.html"));
    EXPECT_EQ(opener->LinkAt(*beside, nullptr), std::nullopt);
    EXPECT_EQ(opener->LinkAt(*after, nullptr), std::nullopt);
}

using ResultShowTest = ScreensTest;

TEST_F(ResultShowTest, ShownWithTheGamesEndTheResultSetsItselfUp) {
    Store().SetInt("BESTSCORE_Classical", 5000);
    StartScene();
    // The third argument is the score of this game, which the checks below read back as 2500.
    UIManager::Instance().ShowUI(UIPanelName::GameOverPop, std::vector<PanelArg>{1, 0, 2500, 5000});
    Frames(3);
    auto* result = UIManager::Instance().GetUI<GameOverPop>(UIPanelName::GameOverPop);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->score, 2500);
    // The same score pays 11 in the coin curve's table, so the pop-up has to go through that rule.
    EXPECT_EQ(result->getCoins, 11);
    EXPECT_FALSE(result->canClick);
    // Taps are refused while the result is still building up, and are accepted once this time has
    // passed.
    Seconds(3.5f);
    EXPECT_TRUE(result->canClick);
    ASSERT_TRUE(result->txt_score);
    // The score is written without a separator, unlike the coins on the home screen.
    EXPECT_EQ(result->txt_score->text(), "2500");
}

}  // namespace

}  // namespace minigame_6::testing
