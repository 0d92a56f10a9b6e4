/*
 * Checks loading from the content folder: by path, in a later frame, through templates that name
 * other assets, and as members of container files. The fixture fills a fresh folder and makes it
 * the root of the shared BuiltinAssets instance, then clears that root again, so one test's files
 * do not reach the next. Some tests register small asset types of their own, with loaders simple
 * enough to show when a file is read, when a container is made and when an object is shared.
 */
#include "AssetTestSupport.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetTypes.h"
#include "host/assets/BuiltinAssets.h"
#include "host/assets/TextAsset.h"
#include "host/core/Files.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/script/Class.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// A component that names an asset in a saved field, as templates set it.
class Note : public Component {
public:
    static void Describe(script::Class<Note>& c) {
        c.Extends<Component>();
        c.Saved("text", &Note::text);
    }
    // Templates fill this by asset path; it stays null when the path finds nothing.
    std::shared_ptr<TextAsset> text;
};

// A container type and its members, as a sprite atlas and its sprites register themselves.
class Sheet : public Asset {
public:
    std::vector<std::string> names;
};
class Piece : public Asset {};

class BuiltinTest : public testing::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        static bool described = false;
        // gtest builds a new fixture for each test, but the static lives as long as the process,
        // so Note is described in the first SetUp and not again.
        if (!std::exchange(described, true)) {
            script::Describe<Note>("Tests.Note", &Note::Describe);
        }
        Write("templates/panel.json", R"({"name": "Panel", "components": [
            {"type": "Tests.Note", "fields": {"text": {"asset": "notes/hello"}}}]})");
        Write("notes/hello.txt", "hello");
        Write("lua/lua_bundles.txt", "first line\nlua/lua\n");
        BuiltinAssets::Instance().SetRoot(folder());
    }
    void TearDown() override {
        // The instance outlives the test, so it must let go of the folder before the base class
        // deletes it.
        BuiltinAssets::Instance().SetRoot({});
        AssetTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        // A failed ASSERT in a helper leaves the helper, not the test that called it; the test is
        // still marked as failed.
        ASSERT_TRUE(files::WriteAtomic(folder() / path, text));
    }
    BuiltinAssets& content() { return BuiltinAssets::Instance(); }
};

TEST_F(BuiltinTest, LoadsByPathWithoutExtensionAndRefusesPathsOutsideTheFolder) {
    auto panel = content().Load<Template>("templates/panel");
    ASSERT_TRUE(panel);
    // The same pointer comes back while panel holds the template, so a repeated load shares one
    // object.
    EXPECT_EQ(content().Load<Template>("templates/panel"), panel);
    EXPECT_EQ(content().Load<TextAsset>("notes/hello")->text(), "hello");
    // The file really exists beside the content folder. Without it, the refusals below could pass
    // simply because nothing was found.
    Write("../outside.txt", "secret");
    for (const char* path : {"../outside", "/etc/hostname", "notes/../../outside", "templates/absent", ""}) {
        EXPECT_FALSE(content().Load<TextAsset>(path)) << path;  // and no error line: a missing resource is not one
    }
    // "first line\n" is 11 bytes and "lua/lua\n" is 8, which makes 19: the bytes arrive unchanged.
    EXPECT_EQ(content().ReadFile("lua/lua_bundles.txt").value().size(), 19u);
    EXPECT_FALSE(content().ReadFile("../outside.txt"));
    // TearDown removes the content folder alone, so the file placed beside it has to be deleted
    // here.
    std::filesystem::remove(folder().parent_path() / "outside.txt");
}

TEST_F(BuiltinTest, TemplatesFindTheAssetsTheyNameHereAndInLoadedBundles) {
    Note* note = content().Load<Template>("templates/panel")->Instantiate()->GetComponent<Note>();
    ASSERT_TRUE(note->text);
    EXPECT_EQ(note->text->text(), "hello");

    // The card's bundle depends on the bundle of its words: with both loaded, the card finds them.
    auto words = AssetBundle::OpenMemory(Zip({{"words/w.txt", "from the bundle"}}), "words");
    // The field is given here as a plain string, where panel.json used an object with an "asset"
    // key; both forms name an asset.
    auto cards = AssetBundle::OpenMemory(
        Zip({{"templates/card.json",
              R"({"name": "Card", "components": [{"type": "Tests.Note", "fields": {"text": "words/w"}}]})"}}),
        "cards");
    auto card = cards->Load<Template>("card");
    Note* fromBundle = card->Instantiate()->GetComponent<Note>();
    EXPECT_EQ(fromBundle->text->text(), "from the bundle");
    // The template stays loaded, yet its next instance has no text. So the path is looked up at
    // each Instantiate, not once when the template is loaded.
    words->Unload(false);
    ExpectError("no asset 'words/w'");
    EXPECT_FALSE(card->Instantiate()->GetComponent<Note>()->text);

    ExpectError("no asset 'words/missing'");
    Template("t", nlohmann::json::parse(
                      R"({"components": [{"type": "Tests.Note", "fields": {"text": {"asset": "words/missing"}}}]})"))
        .Instantiate();
}

TEST_F(BuiltinTest, ReadsShippedFilesAndLoadsInALaterFrame) {
    std::vector<std::string> seen;
    // The callback writes to seen by reference, so seen must still exist when the frame below runs
    // it.
    content().ReadFileAsync("lua/lua_bundles.txt", [&](std::optional<std::vector<uint8_t>> bytes) {
        seen.push_back(bytes ? std::string(bytes->begin(), bytes->end()) : "none");
    });
    content().ReadFileAsync(
        "lua/absent.txt", [&](std::optional<std::vector<uint8_t>> bytes) { seen.push_back(bytes ? "some" : "none"); });
    auto loading = content().LoadAsync(typeid(TextAsset), "notes/hello");
    // Nothing may be delivered within the calls themselves, neither the bytes, nor the absent
    // file, nor the asset.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(loading->isDone());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first line\nlua/lua\n", "none"}));
    ASSERT_TRUE(loading->result());
    // The result comes as the base type; the cast is valid because TextAsset was the type asked
    // for.
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(loading->result())->text(), "hello");
}

TEST_F(BuiltinTest, RegisteredTypesLoadTheirFilesAndMembersOfContainers) {
    AssetTypes::Register<Sheet>("sheet", {".sheet"}, [](const AssetData& data) {
        auto sheet = std::make_shared<Sheet>();
        auto picture = data.readSibling(data.name + ".png");  // a container may read the files beside it
        sheet->names = {"a", "b", picture ? "with picture" : "without picture"};
        return sheet;
    });
    // A path such as "art/ui/a" is split into the container "art/ui" and the member "a". The
    // container is loaded first and handed over here as an Asset; a null result means that it has
    // no such member.
    AssetTypes::RegisterMember<Piece, Sheet>("piece", [](Asset& container, std::string_view member) {
        auto& sheet = static_cast<Sheet&>(container);
        const bool found = std::find(sheet.names.begin(), sheet.names.end(), member) != sheet.names.end();
        return found ? std::make_shared<Piece>() : nullptr;
    });
    Write("art/ui.sheet", "");
    Write("art/ui.png", "");
    EXPECT_EQ(content().Load<Sheet>("art/ui")->names.back(), "with picture");
    EXPECT_TRUE(content().Load<Piece>("art/ui/a"));
    EXPECT_FALSE(content().Load<Piece>("art/ui/c"));
    EXPECT_FALSE(content().Load<Piece>("art/other/a"));

    ExpectError("no loader for the type");
    // A type without a loader gives an error line, unlike a missing file, which is silent.
    EXPECT_FALSE(content().Load(typeid(int), "art/ui"));
}

// A container that counts how often it is made.
class Deck : public Asset {
public:
    // Shared by all decks, so it counts across the ones that have already gone.
    static inline int made = 0;
};
class Card : public Asset {};

TEST_F(BuiltinTest, AContainerIsMadeOnceWhileAnyOfItsMembersIsHeld) {
    AssetTypes::Register<Deck>("deck", {".deck"}, [](const AssetData&) {
        ++Deck::made;
        return std::make_shared<Deck>();
    });
    AssetTypes::RegisterMember<Card, Deck>(
        "card", [](Asset&, std::string_view member) { return member == "x" ? nullptr : std::make_shared<Card>(); });
    Write("art/cards.deck", "");
    // The count is static and would carry over if the test were repeated in one process.
    Deck::made = 0;
    auto a = content().Load<Card>("art/cards/a");
    auto b = content().Load<Card>("art/cards/b");  // nobody holds the deck itself, only a card of it
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Deck::made, 1);
    EXPECT_EQ(content().Load<Card>("art/cards/a"), a);
    // A member that the deck lacks gives null, and asking for it does not make the deck again, as
    // the unchanged count below shows.
    EXPECT_FALSE(content().Load<Card>("art/cards/x"));
    EXPECT_EQ(Deck::made, 1);
    // Once nothing holds a card, the content folder forgets the deck, and the next card makes it anew.
    a.reset();
    b.reset();
    EXPECT_TRUE(content().Load<Card>("art/cards/b"));
    EXPECT_EQ(Deck::made, 2);
}

}  // namespace
}  // namespace host
