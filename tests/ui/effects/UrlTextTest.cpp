/*
 * Follows a text with marked addresses from its raw form to the opened link. Url sets the text,
 * registers the address handling and runs a frame, after which the component holds the shown text
 * and a list of clickable ranges with their glyph boxes. Clicks are sent to points inside those
 * boxes, and a recording device collects what would have been opened. Ranges are counted in the
 * shown text, where the markers are gone, and are rebuilt when the vertices are.
 */
#include "host/platform/Device.h"
#include "host/widgets/WidgetFixture.h"
#include "support/RecordingDevice.h"
#include "ui/effects/RegexHypertext.h"
#include "ui/effects/Register.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// The device is installed globally and writes into opened_, a member of the fixture. TearDown
// therefore removes it before the fixture goes away, or a later test would find a device that
// points to a dead vector.
class UrlTextTest : public host::testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterEffectClasses();
        host::Device::Install(std::make_unique<vossel::testing::RecordingDevice>(opened_));
    }
    void TearDown() override {
        host::Device::Install(nullptr);
        WidgetTest::TearDown();
    }

    RegexHypertext& Url(const std::string& text, glm::vec2 size = {700, 200}) {
        host::GameObject& o = Child("Url");
        Rect(o).setSizeDelta(size);
        auto* t = o.AddComponent<RegexHypertext>();
        t->setFontSize(30);
        t->setText(text);
        t->OnClick();
        Frames(1);
        return *t;
    }
    // Clicks the middle of the first and the last glyph box of a range.
    static void ClickRange(RegexHypertext& t, size_t range) {
        const auto& boxes = t.ranges().at(range).boxes;
        ASSERT_FALSE(boxes.empty());
        for (const host::Rect& b : {boxes.front(), boxes.back()}) {
            t.ClickAt({b.x + b.width / 2, b.y + b.height / 2});
        }
    }

    std::vector<std::string> opened_;
};

// "see " takes 4 characters, so the address starts at 4; without its markers it is 27 long.
// Registering a second time must not add a second handler, which would make the two clicks open
// four addresses.
TEST_F(UrlTextTest, AddressesShowWithoutMarkersInCyanAndOpenOnce) {
    RegexHypertext& t = Url("see <href>https://vossel.example/help</href> now");
    EXPECT_EQ(t.shownText(), "see https://vossel.example/help now");
    ASSERT_EQ(t.ranges().size(), 1u);
    EXPECT_EQ(t.ranges()[0].start, 4);
    EXPECT_EQ(t.ranges()[0].length, 27);
    bool cyan = false;
    for (const host::UIVertex& v : t.mesh()) {
        cyan = cyan || (v.color == host::Color32{0, 255, 255, 255});
    }
    EXPECT_TRUE(cyan);
    t.OnClick();  // a second registration changes nothing
    t.SetVerticesDirty();
    Frames(1);
    ClickRange(t, 0);
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://vossel.example/help", "https://vossel.example/help"}))
        << "once per click";
    opened_.clear();
    EXPECT_EQ(t.ClickAt({-340, -90}), 0) << "a click beside the address";
    EXPECT_TRUE(opened_.empty());
}

TEST_F(UrlTextTest, AdjacentAddressesOpenSeparately) {
    RegexHypertext& t = Url("<href>http://a.example</href><href>http://b.example/x</href>");
    ASSERT_EQ(t.ranges().size(), 2u);
    // In the raw text the second address starts at 6 + 16 + 7 + 6 = 35. Taking off the 19 marker
    // characters before it leaves 16, directly after the first address.
    EXPECT_EQ(t.ranges()[1].start, 16) << "placed by the markers really removed";
    opened_.clear();
    // One unit inside the corner of a box, so that the click cannot fall on the edge shared with a
    // neighbouring glyph.
    t.ClickAt({t.ranges()[0].boxes[0].x + 1, t.ranges()[0].boxes[0].y + 1});
    const host::Rect last = t.ranges()[1].boxes.back();
    t.ClickAt({last.x + 1, last.y + 1});
    EXPECT_EQ(opened_, (std::vector<std::string>{"http://a.example", "http://b.example/x"}));
}

// In turn: a scheme other than http or https, a space inside, a host without a dot, a dot at the
// start of the host, a dot at its end, and no closing marker.
TEST_F(UrlTextTest, WhatIsNotAnAddressStaysPlain) {
    for (const char* text : {"<href>ftp://a.b</href>", "<href>http://a b.c</href>", "<href>http://ab</href>",
                             "<href>http://.b</href>", "<href>http://a.</href>", "<href>http://a.b"}) {
        EXPECT_TRUE(RegexHypertext::FindAddresses(text).empty()) << text;
    }
    // The first marker fails at the space, but the search goes on and finds the address behind the
    // second one.
    EXPECT_EQ(RegexHypertext::FindAddresses("<href>http://x <href>https://a.b</href>").size(), 1u);
    EXPECT_TRUE(RegexHypertext::IsAddress("https://a.b"));
    // Markers disappear from the shown text even when their content has no scheme and so gives no
    // range.
    RegexHypertext& t = Url("<href>www.example.com</href>");
    EXPECT_EQ(t.shownText(), "www.example.com");
    EXPECT_TRUE(t.ranges().empty());
}

TEST_F(UrlTextTest, ScriptPatternsMapOntoTheShownText) {
    RegexHypertext& t = Url("<href>http://a.example</href> ask #help or #more");
    std::vector<std::string> heard;
    t.OnClick("#[a-z]+", {1, 0, 0, 1}, [&](const std::string& s) { heard.push_back(s); });
    t.OnClick("", {1, 0, 0, 1}, [&](const std::string& s) { heard.push_back(s); });
    t.OnClick("x", {1, 0, 0, 1}, nullptr);
    // Four registrations have been made, counting the one in Url, and two entries result: an empty
    // pattern and a null callback are not kept.
    EXPECT_EQ(t.entries.size(), 2u);
    t.SetVerticesDirty();
    Frames(1);
    ASSERT_EQ(t.ranges().size(), 3u);
    // Range 0 is the address; the two hash words follow it in text order.
    ClickRange(t, 1);
    ClickRange(t, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"#help", "#help", "#more", "#more"}));
    t.RemoveListeners();
    EXPECT_TRUE(t.ranges().empty());
    // Rebuilding after RemoveListeners must not bring the ranges back, so the check is repeated
    // after a frame.
    t.SetVerticesDirty();
    Frames(1);
    EXPECT_TRUE(t.ranges().empty());
}

// Each of the 20000 opening markers could start an address, and none is closed. A search that ran
// to the end of the text from every marker would take quadratic time over some 560000 characters.
// No clock is read, so a regression shows up as a very slow test.
TEST_F(UrlTextTest, HostileTextIsLaidOutInLinearTime) {
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += "<href>http://a.a.a.a.a.a.a.a";
    }
    EXPECT_TRUE(RegexHypertext::FindAddresses(text).empty());
    text += "</href>";
    EXPECT_EQ(RegexHypertext::FindAddresses(text).size(), 1u) << "one address, from the first marker";
    RegexHypertext& t = Url(text, {700, 100});
    EXPECT_EQ(t.ranges().size(), 1u);
}

}  // namespace
}  // namespace ui
