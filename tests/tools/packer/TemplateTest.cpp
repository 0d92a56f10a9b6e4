/*
 * Follows a Lua template through its two stages: RunTemplate executes the source with the helper
 * scripts and returns JSON, and CheckTemplate compares that JSON with a schema and a set of asset
 * names. Errors in the source itself are thrown as PackError, while the check returns its problems
 * as a list of strings. The last test runs the packer program on files to see that a refused
 * template fails the command and leaves no output.
 */
#include "LuaTemplate.h"
#include "PackError.h"
#include "PackerTestSupport.h"
#include "TemplateCheck.h"

#include <cstdlib>

namespace pack {
namespace {

using json = nlohmann::json;

// The classes the kit's helpers use, as the schema program writes them.
const json kSchema = json::parse(R"({"classes": [
    {"name": "Component", "base": "", "creatable": false, "saved": []},
    {"name": "Transform", "base": "Component", "creatable": false,
     "saved": ["localPosition", "localScale", "localRotation"]},
    {"name": "RectTransform", "base": "Transform", "creatable": false,
     "saved": ["anchorMin", "anchorMax", "pivot", "sizeDelta"]},
    {"name": "UI.Graphic", "base": "Component", "creatable": false, "saved": ["color", "raycastTarget"]},
    {"name": "UI.Image", "base": "UI.Graphic", "creatable": true, "saved": ["sprite", "type"]},
    {"name": "UI.Text", "base": "UI.Graphic", "creatable": true, "saved": ["text", "fontSize", "font", "alignment", "horizontalOverflow", "verticalOverflow"]},
    {"name": "UI.Button", "base": "Component", "creatable": true, "saved": ["target"]}
]})");
// Must name the assets that the helpers themselves insert, such as the popup's card, or the check
// at the end of the popup test would report them as unknown.
const std::set<std::string> kAssets = {"art/tcommon/card", "art/tcommon/btn_green", "art/tcommon/white",
                                       "art/tcommon/dim", "fonts/Quicksand-Bold"};

// The order matters to the command-line test below, which passes only the first entry, core.lua.
std::vector<std::filesystem::path> Helpers() {
    const std::filesystem::path lib = std::filesystem::path(VOSSEL_SOURCE_DIR) / "content/templates/lib";
    return {lib / "core.lua", lib / "ui.lua"};
}

using TemplateTest = testing::PackerTest;

// popup builds more than the source spells out: a mask as child 0 and a card as child 1. Inside
// the card the title comes first, so the two children given in the source follow at indexes 1 and
// 2.
TEST_F(TemplateTest, ALuaPopupBecomesTheJsonTheHostReads) {
    const auto source = Write("pause.lua", R"(
        return popup {
            name = "PausePopup",
            title = "Paused",
            children = {
                button { name = "btn_resume", text = "Resume", position = { 0, -120, 0 } },
                node { name = "spacer", scale = { 1, 0.5, 1 }, children = {} },
            },
        })");
    const json root = RunTemplate(source, Helpers());
    EXPECT_EQ(root["name"], "PausePopup");
    EXPECT_EQ(root["rect"], true);
    EXPECT_EQ(root["transform"]["anchorMax"], json({1, 1}));  // the backdrop fills the screen
    EXPECT_EQ(root["children"][0]["name"], "img_mask");
    const json& card = root["children"][1];
    EXPECT_EQ(card["name"], "node_info");
    EXPECT_EQ(card["components"][0]["type"], "Image");
    EXPECT_EQ(card["components"][0]["fields"]["sprite"], json({{"asset", "art/tcommon/card"}}));
    const json& title = card["children"][0];
    EXPECT_EQ(title["components"][0]["fields"]["text"], "Paused");
    // JSON numbers compare by value, with 1 equal to 1.0, so the integer type has to be checked
    // separately.
    EXPECT_TRUE(title["components"][0]["fields"]["fontSize"].is_number_integer());  // whole numbers stay whole
    EXPECT_EQ(title["transform"]["localPosition"], json({0, 250, 0}));
    const json& resume = card["children"][1];
    EXPECT_EQ(resume["name"], "btn_resume");
    EXPECT_EQ(resume["components"][1]["type"], "Button");
    EXPECT_EQ(resume["children"][0]["components"][0]["fields"]["text"], "Resume");
    EXPECT_EQ(card["children"][2]["transform"]["localScale"], json({1, 0.5, 1}));
    // Lua has one table type for lists and objects, so {} alone does not tell which is meant; the
    // conversion settles on a list.
    EXPECT_EQ(card["children"][2]["children"], json::array());  // an empty table is an empty list
    EXPECT_EQ(CheckTemplate(root, Schema(kSchema), kAssets), std::vector<std::string>());
}

TEST_F(TemplateTest, RefusesUnknownComponentsFieldsAndAssets) {
    struct Case {
        const char* lua;
        const char* problem;
    };
    // Component names work with or without "UI.", and problems report the full name: "Image" comes
    // back as "UI.Image". "Component" is in the schema but still refused, because it is not
    // creatable. The color of the UI.Image case is saved by its base UI.Graphic and raises no
    // problem. Assets are also found deep inside a field's value, as in the font list.
    const std::vector<Case> cases = {
        {R"(node { name = "a", components = { component("Gauge", {}) } })", "node 'a': unknown component 'Gauge'"},
        {R"(node { name = "a", components = { component("Component", {}) } })", "unknown component 'Component'"},
        {R"(node { name = "a", children = { node { name = "b", components = { component("Image", { spirte = 1 }) } } } })",
         "node 'a/b': UI.Image has no saved field 'spirte'"},
        {R"(node { name = "a", components = { component("UI.Image", { color = "#fff", sprite = asset("art/nope") }) } })",
         "UI.Image.sprite: unknown asset \"art/nope\""},
        {R"(node { name = "a", components = { component("Text", { font = { list = { asset("fonts/x") } } }) } })",
         "UI.Text.font: unknown asset \"fonts/x\""},
        {R"({ name = "a", transform = { position = { 1, 2 } } })", "Transform has no saved field 'position'"},
        {R"({ name = "a", colour = "red" })", "node 'a': unknown node field 'colour'"},
    };
    for (const auto& c : cases) {
        // The colour and position cases are plain tables because the node helper refuses an
        // unknown key while the script runs, before the check would see it.
        const json root = RunTemplate(Write("t.lua", std::string("return ") + c.lua), Helpers());
        const auto problems = CheckTemplate(root, Schema(kSchema), kAssets);
        // Each case must cause exactly one problem. The assertion also stops the test before
        // problems[0] is read from an empty list.
        ASSERT_EQ(problems.size(), 1u) << c.lua;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

TEST_F(TemplateTest, RefusesSourcesThatAreNotTemplates) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"return 42", "returns no table"},
        {"return { 1, 2, x = 3 }", "mixes list items and named fields"},
        {"return { f = print }", "t.f: a function cannot be saved"},
        {"return node { name = 'a', colour = 'red' }", "unknown key 'colour'"},
        {"return {", "unexpected symbol"},
    };
    // Wrong return values, errors raised by a helper and Lua syntax errors all arrive as the same
    // exception type, so one handler covers every case.
    for (const auto& [lua, error] : cases) {
        try {
            RunTemplate(Write("t.lua", lua), Helpers());
            ADD_FAILURE() << "accepted: " << lua;
        } catch (const PackError& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

TEST_F(TemplateTest, ThePackerFailsTheBuildOnARefusedTemplate) {
    // The program reads its schema and asset names from files, one asset per line, so the test
    // writes out the same classes that the checks above use in memory.
    Write("schema.json", kSchema.dump());
    Write("assets.txt", "fonts/Quicksand-Bold\n");
    const auto bad = Write("bad.lua", R"(return node { name = "a", components = { component("Gauge", {}) } })");
    const auto good = Write("good.lua", R"(return node { name = "a", children = { node { name = "b" } } })");
    // Runs one source through the packer and returns the result of std::system, which is 0 on
    // success. Error output goes to a file in the test folder, which keeps the expected refusal
    // out of the test log.
    auto run = [&](const std::filesystem::path& source) {
        const std::string command = std::string(VOSSEL_PACKER) + " template " + source.string() + " " +
                                    (folder() / "out.json").string() + " --helpers " + Helpers()[0].string() +
                                    " --schema " + (folder() / "schema.json").string() + " --assets " +
                                    (folder() / "assets.txt").string() + " 2>" + (folder() / "err.txt").string();
        return std::system(command.c_str());
    };
    // The refused template goes first: after a successful run, out.json would already exist and
    // its absence could no longer be checked.
    EXPECT_NE(run(bad), 0);
    EXPECT_FALSE(std::filesystem::exists(folder() / "out.json"));
    EXPECT_EQ(run(good), 0);
    EXPECT_TRUE(std::filesystem::exists(folder() / "out.json"));
}

}  // namespace
}  // namespace pack
