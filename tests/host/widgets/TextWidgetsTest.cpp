/*
 * Plays typing and taps into input fields and a dropdown and checks the text, events, focus and
 * caret that result. Input goes in as a player would give it: a tap at a screen point focuses a
 * field or opens a list, then Type and Press feed the Input class and run frames so that the
 * widget can take it up. Typing before the tap is lost, so a test has to focus its field first.
 * Listeners collect their calls in vectors, which shows the order and number of events as well as
 * the final state.
 */
#include "InteractionFixture.h"
#include "host/input/Input.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"
#include "host/widgets/Toggle.h"

#include <gtest/gtest.h>

namespace host::testing {
namespace {

class TextWidgetsTest : public InteractionTest {
protected:
    Text& Label(GameObject& parent) {
        GameObject& label = Child("Label", &parent.transform());
        return *label.AddComponent<Text>();
    }
    void Type(const std::string& text) {
        Input::TextTyped(text);
        Frames(1);
    }
    // The key goes down and up before a frame runs, so a widget has to notice a press that is
    // already over when it looks.
    void Press(KeyCode key) {
        Input::KeyDown(key);
        Input::KeyUp(key);
        Frames(2);
    }
};

TEST_F(TextWidgetsTest, AnInputFieldEditsWhileFocusedAndEndsOnReturn) {
    GameObject& box = Box("Field", {375, 600}, {400, 60});
    auto* field = box.AddComponent<InputField>();
    Text& shown = Label(box);
    field->setTextComponent(&shown);
    GameObject& hint = Child("Hint", &box.transform());
    Text* placeholder = hint.AddComponent<Text>();
    field->setPlaceholder(placeholder);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    // The limit counts characters and not bytes: the final "héll!?" is six characters long, though
    // its é takes two bytes in UTF-8.
    field->characterLimit = 6;

    Type("ignored");  // not focused yet
    fingers.Tap({375, 600});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::keyboardVisible());
    Type("héllo");
    Press(KeyCode::Backspace);
    Type("!?");  // the limit lets one through
    EXPECT_EQ(field->text(), "héll!?");
    EXPECT_EQ(shown.text(), "héll!?");
    EXPECT_FALSE(placeholder->enabled());
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::keyboardVisible());
    // One change is reported for each Type or Press that altered the text, not one for each
    // character. The text typed before the focus leaves no entry, and Return adds none here but
    // raises onEndEdit once.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll", "héll!?"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"héll!?"}));
}

TEST_F(TextWidgetsTest, AFocusedFieldBlinksACaretAfterItsText) {
    GameObject& box = Box("Field", {375, 600}, {400, 60});
    auto* field = box.AddComponent<InputField>();
    Text& shown = Label(box);
    shown.rectTransform().setSizeDelta({400, 60});
    shown.setColor(Color(0.2f, 0.3f, 0.6f, 1.0f));
    field->setTextComponent(&shown);
    fingers.Tap({375, 600});
    Frames(1);
    // The field makes the caret itself, as a child of its text component, once it has the focus.
    Transform* found = shown.rectTransform().Find("Caret");
    ASSERT_NE(found, nullptr);
    auto* caret = found->gameObject().GetComponent<Image>();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->enabled());
    EXPECT_FALSE(caret->raycastTarget);
    EXPECT_EQ(caret->color(), shown.color());
    // The caret's place in the empty field, from which the width of the typed text is measured
    // below.
    const float start = caret->rectTransform().anchoredPosition().x;

    Type("Wide");
    Frames(1);
    const float afterText = caret->rectTransform().anchoredPosition().x;
    EXPECT_NEAR(afterText - start, shown.preferredWidth(), 2.0f);
    EXPECT_GT(caret->rectTransform().sizeDelta().y, 10.0f);

    Frames(40);  // past half a blink
    EXPECT_FALSE(caret->enabled());
    Frames(36);  // into the next one
    EXPECT_TRUE(caret->enabled());
    // The caret is lit at this moment, so it is the end of the edit that hides it and not the
    // blink.
    Press(KeyCode::Return);
    EXPECT_FALSE(caret->enabled());
}

TEST_F(TextWidgetsTest, TheValidatorSeesSixteenBitUnitsAndAPressElsewhereEndsTheEdit) {
    GameObject& box = Box("Field", {375, 600}, {400, 60});
    auto* field = box.AddComponent<InputField>();
    std::vector<int32_t> asked;
    // Returning 0 drops a unit, and another value is put in its place. This validator refuses both
    // halves of a surrogate pair and turns a into A.
    field->onValidateInput = [&](const std::string&, int32_t index, int32_t unit) {
        asked.push_back(index);
        return unit >= 0xD800 && unit <= 0xDFFF ? 0 : (unit == 'a' ? 'A' : unit);
    };
    fingers.Tap({375, 600});
    Type(
        "a\xF0\x9F\x98\x80"
        "b");  // a, an emoji outside the 16-bit range, b
    EXPECT_EQ(field->text(), "Ab");
    // "a" is asked about at 0, one half of the emoji at 1, and "b" again at 1 because nothing was
    // inserted. Once a half is refused, the other is not asked about.
    EXPECT_EQ(asked, (std::vector<int32_t>{0, 1, 1}));
    fingers.Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    field->contentType = InputField::ContentType::IntegerNumber;
    field->onValidateInput = nullptr;
    field->setText("");
    fingers.Tap({375, 600});
    // The minus sign counts only in front: the letter, the point and the last minus are dropped,
    // which leaves -125.
    Type("-1a2.5-");
    EXPECT_EQ(field->text(), "-125");
}

TEST_F(TextWidgetsTest, ADropdownOpensAListOfItsOptionsAndAChoiceClosesIt) {
    GameObject& box = Box("Language", {375, 900}, {300, 60});
    auto* dropdown = box.AddComponent<Dropdown>();
    dropdown->captionText = &Label(box);
    GameObject& templ = Child("Template", &box.transform());
    Rect(templ).setSizeDelta({300, 200});
    Rect(templ).setAnchoredPosition({0, -130});
    GameObject& item = Child("Item", &templ.transform());
    Rect(item).setSizeDelta({300, 50});
    // The item's centre is at screen height 900 - 130 + 75 = 845. Items are 50 high, so the option
    // with index 2 is found at 845 - 100 = 745.
    Rect(item).setAnchoredPosition({0, 75});
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    dropdown->itemText = &Label(item);
    dropdown->templateRect = &Rect(templ);
    // The template stays hidden; a tap shows a separate object, "Dropdown List", with one named
    // item for each option.
    templ.SetActive(false);
    dropdown->AddOptions({"English", "Français", "Deutsch"});
    std::vector<int32_t> chosen;
    dropdown->onValueChanged.AddListener([&](int32_t v) { chosen.push_back(v); });
    Frames(1);
    EXPECT_EQ(dropdown->captionText->text(), "English");

    fingers.Tap({375, 900});
    ASSERT_TRUE(dropdown->expanded());
    GameObject* list = World::Instance().Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->transform().Find("Item 2: Deutsch"), nullptr);
    // Items stack downwards from the template's item: the third sits two items below the first.
    fingers.Tap({375, 900 - 130 + 75 - 100});
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(chosen, (std::vector<int32_t>{2}));
    EXPECT_EQ(dropdown->captionText->text(), "Deutsch");
    // The dropdown counts as closed right after the tap, but its list object is only expected to
    // be gone after another frame.
    Frames(1);
    EXPECT_EQ(World::Instance().Find("Dropdown List"), nullptr);

    fingers.Tap({375, 900});
    fingers.Tap({100, 100});  // beside the list: the blocker closes it, nothing chosen
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace host::testing
