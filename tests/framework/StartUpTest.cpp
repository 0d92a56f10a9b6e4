/*
 * Tests what happens around the launch of the game: configuration, cache cleaning, the copying of
 * shipped files, the launch trace, the minigame bridge and components made from templates. Tests
 * that need scripts lay them out with Ship, call Boot and then advance frames, because start-up
 * work is spread over frames. Configuration, world and bridge are reached through shared
 * instances, so a test puts its configuration values or template source in place before its first
 * read.
 */
#include "FrameworkFixture.h"
#include "framework/GameBridge.h"
#include "framework/GameManager.h"
#include "framework/InputSystemWarning.h"
#include "framework/IntegerTimes.h"
#include "framework/ScoreGameCamera.h"
#include "framework/TraceMessage.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class StartUpTest : public vossel::testing::FrameworkTest {};

TEST_F(StartUpTest, ConfigurationDefaultsAndVersionsByPosition) {
    // The values must be set before Instance is called below. With publishMode 0 the false given
    // for luaBundleMode is overridden, while Debug mode at the end of the test lets it through.
    appConst_ = {{"publishMode", 0}, {"luaBundleMode", false}, {"_appsflyerKey", "Tq8wLmZr2VxKc7HdPyN4aJ"}};
    auto& config = Vossel::AppConst::Instance();
    EXPECT_TRUE(config.LuaBundleMode()) << "release always reads bundles";
    EXPECT_EQ(config._appsflyerKey, "Tq8wLmZr2VxKc7HdPyN4aJ");
    EXPECT_EQ(config.separateBundleClasses.size(), 26u);
    // Versions belong to classes by index, and the list starts one short: 26 classes, 25 versions.
    // Writing Events changes an existing slot, so the size stays 25; writing Pets, the last class,
    // grows it to 26.
    EXPECT_EQ(config.separateBundleVersions.size(), 25u);
    EXPECT_EQ(config.SeparateBundleVersion("Scene"), "1");
    EXPECT_EQ(config.SeparateBundleVersion("scene"), "1");
    config.SetSeparateBundleVersion("Events", "4");
    EXPECT_EQ(config.SeparateBundleVersion("Events"), "4");
    EXPECT_EQ(config.separateBundleVersions.size(), 25u);
    config.SetSeparateBundleVersion("Pets", "3");
    EXPECT_EQ(config.SeparateBundleVersion("Pets"), "3");
    EXPECT_EQ(config.separateBundleVersions.size(), 26u) << "setting the last class pads the list";
    EXPECT_TRUE(config.OutAndroidStore());
    config.androidStore = "Google";
    EXPECT_FALSE(config.OutAndroidStore());
    config.publishMode = Vossel::PublishMode::Debug;
    EXPECT_FALSE(config.LuaBundleMode());
    EXPECT_TRUE(config.DebugMode());
}

TEST_F(StartUpTest, MissingConfigurationTemplateFailsEveryRead) {
    Vossel::AppConst::SetTemplateSource(nullptr);
    EXPECT_THROW(Vossel::AppConst::Instance(), host::Error);
}

TEST_F(StartUpTest, CacheCleaningKeepsTenVersionsBackAndTheCurrentOne) {
    auto& config = Vossel::AppConst::Instance();
    // With version 12 the cleaning reaches ten versions back, from 12 - 10 = 2 up to 11, and those
    // folders go. Scene_1 lies below that window and Scene_12 is the current one, so both stay.
    config.SetSeparateBundleVersion("Scene", "12");
    const std::string data = Vossel::Util::DataPath();
    for (int v = 1; v <= 12; ++v) {
        WriteFile(data + "Scene_" + std::to_string(v) + "/f.txt", "x");
    }
    WriteFile(data + "City_1/f.txt", "x");
    host::GameObject::Create("GameManager");
    // Adding the component runs the cleaning at once. No frame passes before the checks, so the
    // folders have to exist by now.
    auto* game = host::World::Instance().Find("GameManager")->AddComponent<Vossel::GameManager>();
    for (int v = 2; v <= 11; ++v) {
        EXPECT_FALSE(fs::exists(data + "Scene_" + std::to_string(v))) << v;
    }
    EXPECT_TRUE(fs::exists(data + "Scene_1/f.txt"));
    EXPECT_TRUE(fs::exists(data + "Scene_12/f.txt"));
    EXPECT_TRUE(fs::exists(data + "City_1/f.txt"));

    WriteFile(Vossel::Util::HotDataPath() + "hot.txt", "h");
    WriteFile(data + "loose.txt", "l");
    // This deletes files but leaves folders, so Scene_1 remains as a directory without its file.
    // The current version's files survive; the hot data and loose files do not.
    game->ClearCache(false);
    EXPECT_TRUE(fs::exists(data + "Scene_12/f.txt"));
    EXPECT_FALSE(fs::exists(data + "Scene_1/f.txt"));
    EXPECT_TRUE(fs::is_directory(data + "Scene_1"));
    EXPECT_FALSE(fs::exists(Vossel::Util::HotDataPath() + "hot.txt"));
    EXPECT_FALSE(fs::exists(data + "loose.txt"));
}

TEST_F(StartUpTest, AnUnreadableShippedListIsNotWrittenAndIsCopiedLater) {
    ExpectError("cannot read the shipped file");
    Ship({{"Main.lua", "function Main() end"}, {"Logic/Zunder.lua", "Zunder = {Start = function() end}"}});
    // The list goes after Ship and before Boot, so the copy at launch has no source. No file may
    // appear in the hot folder either, because the second start has to find the list still absent
    // and copy it then.
    fs::remove(root_ / "shipped/files_sloading.txt");
    Boot();
    Frames(20);
    EXPECT_FALSE(fs::exists(Vossel::Util::HotDataPath() + "files_sloading.txt"));
    WriteFile(root_ / "shipped/files_sloading.txt", "later");
    Restart();
    Frames(20);
    EXPECT_EQ(ReadFile(Vossel::Util::HotDataPath() + "files_sloading.txt"), "later");
}

TEST_F(StartUpTest, TheLaunchTraceIsPostedBeforeStartUpWithItsFixedFields) {
    std::vector<std::string> posted;
    size_t componentsAtPost = 0;
    // The poster captures two locals by reference and counts the components at the moment of
    // posting, which is how the test pins the order of trace and start-up.
    TraceMessage::SetPoster([&](const std::string& url, const std::string& body, host::Component*) {
        posted.push_back(url + " " + body);
        componentsAtPost = host::World::Instance().Find("GameManager")->components().size();
    });
    Ship({{"Main.lua", "function Main() end"}});
    Boot();
    Frames(2);
    // The poster is removed before the first ASSERT, which can leave the function early and would
    // leave a callback pointing at dead locals.
    TraceMessage::SetPoster(nullptr);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(componentsAtPost, 2u) << "posted before the managers were added";
    EXPECT_NE(posted[0].find("/maven-logwriter/trace/log/marrowfen/ver1 message=event_time:"), std::string::npos);
    EXPECT_NE(posted[0].find(",os:Android,device_id:"), std::string::npos);
    EXPECT_NE(posted[0].find(",event:open_splash_screen, arg:1"), std::string::npos);

    TraceMessage::Device d{0, "1.2.5", "Android", "id", "abc000000000000", "m", "s"};
    // Passing false yields arg:2, whereas the trace posted during Boot carried arg:1.
    EXPECT_EQ(TraceMessage::Launch(d, false),
              "message=event_time:0,app_ver:1.2.5,os:Android,device_id:id,custom:1,model:m,sysRelease:s,"
              "event:open_splash_screen, arg:2");
    // Emptying uniqueId turns custom:1 into custom:2 for an otherwise equal device.
    d.uniqueId = "";
    EXPECT_NE(TraceMessage::Build(d, "e", "x").find(",custom:2,"), std::string::npos);
}

TEST_F(StartUpTest, TheBridgeKeepsOneOperatorPerGameAndLoadsItsScene) {
    auto& bridge = GameBridge::Instance();
    EXPECT_EQ(bridge.Operator(7), bridge.Operator(7));
    auto mine = std::make_shared<ScoreGameInOut>();
    bridge.RegisterOperator(7, mine);
    EXPECT_EQ(bridge.Operator(7), mine);
    // Starting from a non-empty text shows that a successful QualifyGame clears the error.
    std::string error = "x";
    EXPECT_TRUE(bridge.QualifyGame(7, {}, error));
    EXPECT_EQ(error, "");

    std::vector<std::string> asked;
    // Stands in for the stored scenes: it records the name asked for and answers with a scene of
    // one object. Game 6 must ask once, for minigame_main6.
    host::World::Instance().SetSceneSource([&](const std::string& name) -> std::shared_ptr<const host::Template> {
        asked.push_back(name);
        return std::make_shared<host::Template>(name, nlohmann::json{{"objects", {{{"name", "PuzzleRoot"}}}}});
    });
    bridge.StartGame(6, "user-9", "{}");
    EXPECT_EQ(bridge.UserId(), "user-9");
    // Loading and leaving a scene take effect as frames pass, so the checks on PuzzleRoot wait for
    // them.
    Frames(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"minigame_main6"}));
    EXPECT_NE(host::World::Instance().Find("PuzzleRoot"), nullptr);
    bridge.ExitGame(6);
    Frames(2);
    EXPECT_EQ(host::World::Instance().Find("PuzzleRoot"), nullptr);
}

TEST_F(StartUpTest, MarkerComponentsLoadFromTemplatesAndTheCountMarkerRemovesItself) {
    const host::Template scene("MiniGameCamera",
                               nlohmann::json{{"name", "MiniGameCamera"},
                                              {"components",
                                               {{{"type", "ScoreGameCamera"}},
                                                {{"type", "InputSystemWarning"}},
                                                {{"type", "IntegerTimes"}, {"fields", {{"times", 3}}}}}}});
    // The Ref lets the test ask after the frame whether the object still exists. Only IntegerTimes
    // may be gone by then; its object and the two other components stay.
    host::Ref<host::GameObject> object = scene.Instantiate();
    Frames(1);
    ASSERT_TRUE(object);
    EXPECT_NE(object->GetComponent<ScoreGameCamera>(), nullptr);
    EXPECT_NE(object->GetComponent<InputSystemWarning>(), nullptr);
    EXPECT_EQ(object->GetComponent<IntegerTimes>(), nullptr);
}

TEST_F(StartUpTest, ScoresAndTextHooksReachTheScripts) {
    Ship({{"Main.lua",
           "function Main() end\n"
           "GameBridge.Instance:AddLuaFunc('settext', function(c, k) texts = 'first' end)\n"
           "GameBridge.Instance:AddLuaFunc('settext', function(c, k) texts = 'second:' .. k end)\n"},
          {"Logic/Zunder.lua",
           "Zunder = {}\nfunction Zunder.Start() end\n"
           "function Zunder.OnEvent(name, json) got = name .. ' ' .. json end\n"}});
    Boot();
    // The logic script loads some frames after Boot, and the score below needs its OnEvent.
    ASSERT_TRUE(FramesUntil("Zunder ~= nil"));
    // Both hooks were registered under settext; the later one replaces the earlier, so texts
    // begins with second.
    GameBridge::Instance().SetText(nullptr, "k1");
    EXPECT_EQ(Eval("texts"), "second:k1");
    GameBridge::Instance().SubmitScore("m1", 120);
    EXPECT_EQ(Eval("got"), "SubmitScore {\"match_id\":\"m1\",\"score\":120}");
}

}  // namespace
