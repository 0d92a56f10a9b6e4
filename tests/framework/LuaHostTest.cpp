#include "FrameworkFixture.h"
#include "framework/GameManager.h"
#include "framework/LuaLooper.h"
#include "framework/ResourceManager.h"
#include "host/graph/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kScripts = {
    {"Main.lua", "function Main() mains = (mains or 0) + 1 end\n"},
    {"Logic/Zunder.lua",
     "Zunder = Zunder or {}\n"
     "function Zunder.Start() starts = (starts or 0) + 1; Vossel.LuaHelper.GetGameManager():StartGame(false) end\n"
     "function Zunder.OnEvent(name, a, b, c) events = (events or '') .. name .. ':' .. tostring(a) .. ',' .. "
     "tostring(b) .. ',' .. tostring(c) .. ';' end\n"},
    {"Logic/Game.lua", "Game = {}\nfunction Game.OnInitOK() inits = (inits or 0) + 1 end\n"},
    {"ui/shop/Panel.lua", "return 'shop panel'\n"},
};

class LuaHostTest : public vossel::testing::FrameworkTest {
protected:
    std::string LogText() { return ReadFile(LogWriter::LogPath(0)); }
};

TEST_F(LuaHostTest, AFreshStartRunsMainTheLauncherAndTheGame) {
    Ship(kScripts);
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    EXPECT_EQ(Eval("mains"), "1");
    EXPECT_EQ(Eval("starts"), "1");
    for (const char* list : {"lua/lua_bundles.txt", "lua/lua_bundles_lite.txt", "files_sloading.txt"}) {
        EXPECT_TRUE(fs::exists(Vossel::Util::HotDataPath() + list)) << list;
    }
    EXPECT_NE(LogText().find("Initialize OK!!!"), std::string::npos);
    EXPECT_EQ(Eval("require('ui.shop.Panel')"), "shop panel");
    auto* game = AppFacade::Instance().GetManager<Vossel::GameManager>("GameManager");
    EXPECT_EQ(game->shippedFiles().size(), 3u);

    // An event reaches Zunder.OnEvent with its arguments in order, nil included.
    game->OnMessage("x", 3, nullptr, std::string("a"));
    EXPECT_EQ(Eval("events"), "x:3,nil,a;");
    Frames(2);
    EXPECT_EQ(Eval("mains"), "1");
}

TEST_F(LuaHostTest, ANewVersionEmptiesOlderHotDataAndASecondStartCopiesNothing) {
    Ship(kScripts);
    const std::string oldHot = Vossel::Util::StreamDataPath() + "1_0_0/";
    WriteFile(oldHot + "stale.txt", "old");
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    EXPECT_TRUE(fs::is_directory(oldHot));
    EXPECT_FALSE(fs::exists(oldHot + "stale.txt"));

    const std::string list = Vossel::Util::HotDataPath() + "lua/lua_bundles.txt";
    const std::string shipped = ReadFile(list);
    const std::string kept = "# changed on the device" + shipped.substr(shipped.find('\n'));
    WriteFile(list, kept);
    Restart();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    EXPECT_EQ(ReadFile(list), kept);
}

TEST_F(LuaHostTest, ClearCacheWithRestartRerunsTheLauncherButNotMain) {
    Ship(kScripts);
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    AppFacade::Instance().GetManager<Vossel::GameManager>("GameManager")->ClearCache(true);
    ASSERT_TRUE(FramesUntil("starts == 2"));
    ASSERT_TRUE(FramesUntil("inits == 2"));
    EXPECT_EQ(Eval("mains"), "1");
    // The looper is not doubled by the new start.
    EXPECT_EQ(host::World::Instance().Find("GameManager")->GetComponents<Vossel::LuaLooper>().size(), 1u);
}

TEST_F(LuaHostTest, QuittingClosesTheStateAndSaysSo) {
    Ship(kScripts);
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    host::World::Instance().Quit();
    EXPECT_NE(LogText().find("~GameManager was destroyed"), std::string::npos);
}

TEST_F(LuaHostTest, ABrokenBundleOrAnEmptyListLineDoesNotHangTheStart) {
    ExpectError("could not be loaded");
    ExpectError(":error:cannot read");
    ExpectError("OnLoadAsset--->>>");
    Ship(kScripts);
    Vossel::Util::InitDataPath();
    WriteFile(Vossel::Util::HotDataPath() + "lua/lua_bundles.txt", "# full\nlua/lua\n\nlua/lua_logic\nlua/lua_gone\n");
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
}

TEST_F(LuaHostTest, AnInstalledScriptBundleThatDoesNotOpenIsSetAsideAndTheShippedOneRuns) {
    Ship(kScripts);
    Vossel::Util::InitDataPath();
    const std::string installed =
        Vossel::Util::HotDataPath() + Vossel::Util::RelocateAbName("lua/lua_logic", false, Vossel::AppConst::ExtName);
    WriteFile(installed, "not a bundle");
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    EXPECT_EQ(Eval("starts"), "1");
    EXPECT_FALSE(fs::exists(installed));
    EXPECT_EQ(ReadFile(installed + Vossel::Util::kSetAsideSuffix), "not a bundle");
    EXPECT_NE(LogText().find("was set aside"), std::string::npos);
}

TEST_F(LuaHostTest, AManagerThatCouldNotWakeRefusesCallsInsteadOfCrashing) {
    // Without a configuration template the wake fails, and the manager has no loader.
    Vossel::AppConst::SetTemplateSource([](const std::string&) { return nullptr; });
    auto object = host::GameObject::Create("Lonely");
    ExpectError("built-in template 'AppConst' is missing");
    auto* manager = object->AddComponent<Vossel::LuaManager>();
    EXPECT_THROW(manager->RemoveLuaBundle("a.bundle", "StreamingAssets"), host::Error);
    EXPECT_THROW(manager->LoadPbBuffer("lua/proto/login.pb", {}), host::Error);
}

TEST_F(LuaHostTest, ScriptsReachTheLoaderByNameAndCallByDottedName) {
    Ship(kScripts);
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    Vossel::LuaManager* lua = Lua();
    auto results = lua->CallFunction("Game.OnInitOK", {});
    ASSERT_TRUE(results);
    EXPECT_EQ(Eval("inits"), "2");
    EXPECT_FALSE(lua->CallFunction("Game.Missing", {}));
    EXPECT_EQ(Eval("Vossel.Util.CallMethod('Game', 'OnInitOK') == nil"), "true");
    EXPECT_EQ(Eval("inits"), "3");
    EXPECT_EQ(Eval("select('#', Vossel.Util.CallMethod('string', 'rep', 'ab', 2))"), "1");
    EXPECT_EQ(Eval("Vossel.Util.CallMethod('string', 'rep', 'ab', 2)"), "abab");
    EXPECT_THROW(lua->DoFile("Logic/Nowhere"), host::script::ScriptError);
    EXPECT_EQ(Vossel::LuaLoader::AssetOf("/x"), (std::pair<std::string, std::string>{"/x.lua.bytes", "lua"}));
    EXPECT_EQ(Vossel::LuaLoader::AssetOf("a/b/c"), (std::pair<std::string, std::string>{"c.lua.bytes", "lua_a_b"}));
    EXPECT_EQ(Vossel::LuaLoader::AssetOf("proto/login.pb"),
              (std::pair<std::string, std::string>{"login.pb.bytes", "lua_proto"}));
    EXPECT_FALSE(lua->loader()->AddSearchPath(lua->loader()->searchPaths.front()));
}

TEST_F(LuaHostTest, ScriptFunctionsRideTheBeatsOncePerFrame) {
    Ship(kScripts);
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    Lua()->GetLuaState()->DoString(
        "beats = {n = 0, late = 0}\n"
        "local looper = Vossel.LuaHelper.GetLuaManager():GetLuaLooper()\n"
        "function beats.tick(self) self.n = self.n + 1 end\n"
        "looper:AddUpdate(beats.tick, beats)\n"
        "looper:AddLateUpdate(function() beats.late = beats.late + 1 end, nil)\n");
    Frames(3);
    EXPECT_EQ(Eval("beats.n"), "3");
    EXPECT_EQ(Eval("beats.late"), "3");
    Lua()->GetLuaState()->DoString("Vossel.LuaHelper.GetLuaManager():GetLuaLooper():RemoveUpdate(beats.tick, beats)");
    Frames(2);
    EXPECT_EQ(Eval("beats.n"), "3");
}

TEST_F(LuaHostTest, DebugBuildsReadScriptsFromFolders) {
    appConst_ = {{"publishMode", 1}, {"luaBundleMode", false}};
    Ship({{"Main.lua", "function Main() error('the bundles must not be read') end"}});
    const std::string folder = Vossel::AppConst::FrameworkRoot() + "/Lua/";
    WriteFile(folder + "main.lua", "function Main() mains = 1 end");
    WriteFile(folder + "logic/zunder.lua",
              "Zunder = {Start = function() Vossel.LuaHelper.GetGameManager():StartGame() end}");
    WriteFile(folder + "logic/game.lua", "Game = {OnInitOK = function() inits = 1 end}");
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    EXPECT_EQ(Eval("mains"), "1");
    EXPECT_FALSE(Lua()->loader()->beZip);
}

TEST_F(LuaHostTest, AScriptRoundTripsAProtobufMessageFromAProtocDescriptor) {
    WriteFile(root_ / "login.proto",
              "syntax = \"proto3\";\npackage game;\nenum Kind { PLAIN = 0; GOLD = 2; }\n"
              "message Pos { float x = 1; float y = 2; }\n"
              "message Login { string user = 1; int32 level = 2; repeated string tags = 3; Pos pos = 4; Kind kind = 5;"
              " int64 coins = 6; }\n");
    const std::string make = "cd " + root_.string() + " && protoc --descriptor_set_out=login.pb login.proto";
    ASSERT_EQ(std::system(make.c_str()), 0);
    auto scripts = kScripts;
    scripts["proto/login.pb"] = ReadFile(root_ / "login.pb");
    Ship(scripts);
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    Lua()->GetLuaState()->DoString(
        "local pb = require 'protobuf'\n"
        "Vossel.LuaHelper.GetLuaManager():LoadPbBuffer('lua/proto/login.pb', function(b) loaded = pb.load(b) end)\n"
        "local bytes = pb.encode('game.Login', {user = 'ada', level = 7, tags = {'a', 'b'}, pos = {x = 1.5, y = -2},"
        " kind = 'GOLD', coins = 9007199254740993 - 1})\n"
        "local m = pb.decode('game.Login', bytes)\n"
        "proto = table.concat({m.user, m.level, #m.tags, m.tags[2], m.pos.x, m.pos.y, m.kind, m.coins}, ',')\n"
        "bad = select(2, pcall(pb.decode, 'game.Nope', bytes))\n"
        "local function refused(fields) return (select(2, pcall(pb.encode, 'game.Login', fields))) end\n"
        "out_of_range = table.concat({refused({level = 0/0}), refused({level = 2^40}), refused({coins = 2^63}),"
        " refused({kind = 1.5})}, '|')\n");
    EXPECT_EQ(Eval("loaded"), "true");
    EXPECT_EQ(Eval("proto"), "ada,7,2,b,1.5,-2,2,9.007199254741e+15");
    EXPECT_NE(Eval("bad").find("unknown message type"), std::string::npos);
    const std::string refusals = Eval("out_of_range");
    for (const char* field : {"game.Login.level", "game.Login.coins", "game.Login.kind"}) {
        EXPECT_NE(refusals.find(std::string(field) + " takes a whole number"), std::string::npos) << refusals;
    }
    EXPECT_EQ(std::count(refusals.begin(), refusals.end(), '|'), 3) << refusals;
}

TEST_F(LuaHostTest, CloseFromAScriptWaitsForTheScriptToReturn) {
    Ship(kScripts);
    Boot();
    ASSERT_TRUE(FramesUntil("inits == 1"));
    Lua()->GetLuaState()->DoString("Vossel.LuaHelper.GetLuaManager():Close(); after = true");
    EXPECT_EQ(Lua()->GetLuaState(), nullptr);
}

}  // namespace
