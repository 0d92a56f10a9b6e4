#include "FrameworkFixture.h"
#include "framework/LuaBehaviour.h"
#include "framework/PanelManager.h"
#include "framework/ResourceManager.h"
#include "host/assets/TextAsset.h"
#include "host/graph/GameObject.h"
#include "host/widgets/Button.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Vossel::ResourceManager;

const std::map<std::string, std::string> kScripts = {
    {"Main.lua", "function Main() end\n"},
    {"Logic/Zunder.lua",
     "Zunder = {}\n"
     "function Zunder.Start() Vossel.LuaHelper.GetGameManager():StartGame(false) end\n"
     "function Zunder.OnEvent(name, a) events = (events or '') .. name .. ':' .. tostring(a) .. ';' end\n"},
    {"Logic/Game.lua", "Game = {}\nfunction Game.OnInitOK() inits = (inits or 0) + 1 end\n"},
};

constexpr const char* kMain = "StreamingAssets";
// Enough frames for a bundle to be fetched with its dependency: each fetch and each nested wait takes one.
constexpr int kLoadFrames = 12;

// A booted client whose shipped content holds two resource bundles: "shop" (a panel template and a text) that
// depends on "art" (a text).
class ResourceBundlesTest : public vossel::testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Ship(kScripts);
        ShipBundle("art", {{"note.txt", "art note"}});
        ShipBundle("shop", {{"ShopPanel.json", R"({"name": "ShopPanel"})"}, {"hello.txt", "hi"}}, {"art"});
        Boot();
        ASSERT_TRUE(FramesUntil("inits == 1"));
    }

    void ShipBundle(const std::string& plain, const std::map<std::string, std::string>& assets,
                    const std::vector<std::string>& dependencies = {}) {
        ASSERT_TRUE(vossel::testing::ShipResourceBundle((root_ / "shipped").string(), plain, assets, dependencies));
    }

    static ResourceManager& Res() { return *AppFacade::Instance().GetManager<ResourceManager>("ResourceManager"); }
    // The bundle's reference count, or -1 when it is not loaded.
    static int32_t Count(const std::string& plain) {
        const auto& loaded = Res().loadedBundles();
        auto it = loaded.find(Vossel::Util::RelocateAbName(plain, false, Vossel::AppConst::ExtName));
        return it == loaded.end() ? -1 : it->second.m_ReferencedCount;
    }
    static std::string TextOf(const ResourceManager::Objects& objects) {
        auto text = objects.empty() ? nullptr : std::dynamic_pointer_cast<host::TextAsset>(objects.front());
        return text ? std::string(text->text()) : "<none>";
    }
    static host::script::LuaState& State() { return *Lua()->GetLuaState(); }
};

TEST_F(ResourceBundlesTest, TypedRequestsShareOneLoadAndCountTheirUsesWithTheDependency) {
    std::vector<std::string> served;
    auto record = [&served](const std::string& tag) {
        return [&served, tag](const ResourceManager::Objects& objects) { served.push_back(tag + TextOf(objects)); };
    };
    Res().LoadAsset<host::TextAsset>("shop", {"hello"}, kMain, record("1:"));
    Res().LoadAsset<host::TextAsset>("UI/Shop", {"hello"}, kMain, record("2:"));
    EXPECT_TRUE(served.empty()) << "a load never completes in the frame that asked";
    Frames(kLoadFrames);
    ASSERT_EQ(served, (std::vector<std::string>{"1:hi", "2:hi"}));
    EXPECT_EQ(Count("shop"), 2);
    EXPECT_EQ(Count("art"), 1) << "the dependent holds one reference";

    // Loaded bundles serve inside the call; a missing asset is an empty slot.
    Res().LoadAsset<host::TextAsset>("shop", {"nothing", "hello"}, kMain, [&](const ResourceManager::Objects& o) {
        served.push_back(std::to_string(o.size()) + (o[0] ? "x" : "-") + TextOf({o[1]}));
    });
    EXPECT_EQ(served.back(), "2-hi");
    Res().LoadAsset<host::TextAsset>("art", {"note"}, kMain, record("art:"));
    EXPECT_EQ(served.back(), "art:art note");
    EXPECT_EQ(Count("shop"), 3);
    EXPECT_EQ(Count("art"), 2);

    // Releases: the shop goes at zero and gives back its reference on the art.
    Res().UnloadAssetBundle("shop", kMain, false, 2);
    EXPECT_EQ(Count("shop"), 1);
    Res().UnloadAssetBundle("shop", kMain);
    EXPECT_EQ(Count("shop"), -1);
    EXPECT_EQ(Count("art"), 1);
    Res().UnloadAssetBundle("art", kMain);
    EXPECT_EQ(Count("art"), -1);
    Res().UnloadAssetBundle("art", kMain);  // not loaded: nothing changes
}

TEST_F(ResourceBundlesTest, AnInstalledBundleThatDoesNotOpenGivesWayToTheShippedOne) {
    const std::string installed =
        Vossel::Util::HotDataPath() + Vossel::Util::RelocateAbName("shop", false, Vossel::AppConst::ExtName);
    WriteFile(installed, "garbled");
    std::string served;
    Res().LoadAsset<host::TextAsset>("shop", {"hello"}, kMain,
                                     [&served](const ResourceManager::Objects& objects) { served = TextOf(objects); });
    Frames(kLoadFrames);
    EXPECT_EQ(served, "hi");
    EXPECT_FALSE(std::filesystem::exists(installed));
    EXPECT_TRUE(std::filesystem::exists(installed + Vossel::Util::kSetAsideSuffix));
}

TEST_F(ResourceBundlesTest, AFailingCallbackNeitherDropsTheOthersNorBlocksTheBundle) {
    ExpectError("the first caller fails");
    std::vector<std::string> served;
    Res().LoadAsset<host::TextAsset>("shop", {"hello"}, kMain,
                                     [](const ResourceManager::Objects&) { host::Fail("the first caller fails"); });
    Res().LoadAsset<host::TextAsset>("shop", {"hello"}, kMain,
                                     [&](const ResourceManager::Objects& o) { served.push_back(TextOf(o)); });
    Frames(kLoadFrames);
    EXPECT_EQ(served, (std::vector<std::string>{"hi"}));

    int bundles = 0;
    Res().LoadAssetBundle("art", [&](std::shared_ptr<host::AssetBundle>) {
        ++bundles;
        host::Fail("the first caller fails");
    });
    Res().LoadAssetBundle("art", [&](std::shared_ptr<host::AssetBundle> b) { bundles += b ? 10 : 0; });
    Frames(2);
    EXPECT_EQ(bundles, 11);
    Res().LoadAssetBundle("art", [&](std::shared_ptr<host::AssetBundle>) { bundles += 100; });
    EXPECT_EQ(bundles, 111) << "nothing waits any more, so a loaded bundle serves inside the call";
    EXPECT_EQ(Count("art"), 1) << "whole-bundle requests take no reference; the shop holds one";
}

TEST_F(ResourceBundlesTest, AMissingBundleDropsItsRequestsTellsTheScriptsAndCanBeLoadedLater) {
    ExpectError("OnLoadAsset--->>>later.vbundle at ui/");
    ExpectError(":error:cannot read");
    int served = 0;
    int dropped = 0;
    Res().LoadAsset(
        typeid(host::TextAsset), "ui/later", {"x"}, kMain, [&](const ResourceManager::Objects&) { ++served; }, {},
        false, [&] { ++dropped; });
    Frames(kLoadFrames);
    EXPECT_EQ(served, 0);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(Eval("events"), "OnLoadAssetError:later.vbundle at ui/;");

    ShipBundle("later", {{"x.txt", "now"}});
    std::string text;
    Res().LoadAsset<host::TextAsset>("later", {"x"}, kMain,
                                     [&](const ResourceManager::Objects& o) { text = TextOf(o); });
    Frames(kLoadFrames);
    EXPECT_EQ(text, "now");
}

TEST_F(ResourceBundlesTest, UnloadAllKeepsTheReservedBundleAndDropsEveryWait) {
    ShipBundle("s_download", {{"keep.txt", "kept"}});
    Res().LoadAsset<host::TextAsset>("s_download", {"keep"}, kMain);
    Res().LoadAsset<host::TextAsset>("shop", {"hello"}, kMain);
    Frames(kLoadFrames);
    ASSERT_EQ(Count("s_download"), 1);
    ShipBundle("slow", {{"y.txt", "y"}});
    int served = 0;
    int dropped = 0;
    Res().LoadAsset(
        typeid(host::TextAsset), "slow", {"y"}, kMain, [&](const ResourceManager::Objects&) { ++served; }, {}, false,
        [&] { ++dropped; });
    Res().UnloadAll();
    Frames(kLoadFrames);
    EXPECT_EQ(Count("s_download"), 1);
    EXPECT_EQ(Count("shop"), -1);
    EXPECT_EQ(Count("art"), -1);
    EXPECT_EQ(served, 0);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(Res().IsLoading(Vossel::Util::RelocateAbName("slow", false, Vossel::AppConst::ExtName)));
}

TEST_F(ResourceBundlesTest, SingleTextsFromABundleServeScriptsThatNoScriptBundleHolds) {
    ShipBundle("extra", {{"Extra.lua.bytes", "return 'from a single text'"}});
    State().DoString(
        "Vossel.LuaHelper.GetLuaManager():AddSingleTexts('Extra', {'Extra.lua.bytes', 'Missing.lua.bytes'},"
        " function(objects) first = objects[1] ~= nil; second = tostring(objects[2]) end)");
    Frames(kLoadFrames);
    EXPECT_EQ(Eval("first"), "true");
    EXPECT_EQ(Eval("second"), "nil") << "a text that cannot load is skipped";
    EXPECT_EQ(Eval("require('Extra')"), "from a single text");
    EXPECT_EQ(Eval("pcall(require, 'Missing')"), "false");
}

TEST_F(ResourceBundlesTest, ScriptBundlesGoTogetherAndUnloadBundleForgetsDependencies) {
    const std::string lua = Vossel::Util::RelocateAbName("lua", false, "");
    auto scriptBundles = [&] {
        int n = 0;
        for (const auto& [key, info] : Res().loadedBundles()) {
            n += key.starts_with(lua) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(scriptBundles(), 2);
    Res().LoadAsset<host::TextAsset>("shop", {"hello"}, kMain);
    Frames(kLoadFrames);
    Res().UnloadLuaBundle();
    EXPECT_EQ(scriptBundles(), 0);
    EXPECT_EQ(Count("shop"), 1);

    EXPECT_TRUE(Res().UnloadBundle("shop"));
    EXPECT_EQ(Count("shop"), -1);
    EXPECT_EQ(Count("art"), 1) << "the dependency list was forgotten, so the art stays";
    EXPECT_FALSE(Res().UnloadBundle("shop"));

    Res().UnloadMainfest();
    EXPECT_FALSE(Res().HasManifest(kMain));
    bool again = false;
    Res().Initialize(kMain, [&] { again = true; });
    Frames(kLoadFrames);
    EXPECT_TRUE(again);
    EXPECT_TRUE(Res().HasManifest(kMain));
}

TEST_F(ResourceBundlesTest, ExtractFileCopiesOnceThroughATemporaryFile) {
    const fs::path shipped = root_ / "shipped" / "conf.txt";
    WriteFile(shipped, "a\n");
    const std::string target = Vossel::Util::DataPath() + "copies/conf.txt";
    Res().ExtractFile(shipped.string(), target, {"b", "c"});
    EXPECT_FALSE(fs::exists(target));
    Frames(2);
    EXPECT_EQ(ReadFile(target), "a\nb\nc\n");

    WriteFile(shipped, "changed\n");
    Res().ExtractFile("file://" + shipped.string(), target, {});
    Frames(2);
    EXPECT_EQ(ReadFile(target), "a\nb\nc\n") << "a target that exists stays";

    const std::string other = Vossel::Util::DataPath() + "copies/none.txt";
    Res().ExtractFile((root_ / "shipped" / "none.txt").string(), other, {"x"});
    Frames(2);
    EXPECT_FALSE(fs::exists(other)) << "a missing source copies nothing, quietly, so a later call copies again";
    EXPECT_TRUE(fs::is_empty(fs::path(other).parent_path()) ||
                !fs::exists(fs::path(other).parent_path() / "none.txt.part"));
}

TEST_F(ResourceBundlesTest, APanelLoadsOnceBindsItsTableAndGivesBothBundlesBackWhenClosed) {
    State().DoString(
        "calls = {}\n"
        "panel = {}\n"
        "function panel.Awake(self, go) calls[#calls + 1] = 'awake ' .. go.name end\n"
        "function panel.Start(self) calls[#calls + 1] = 'start' end\n"
        "function panel.Update(self) beats = (beats or 0) + 1 end\n"
        "function panel.OnDestroy(self) calls[#calls + 1] = 'destroy' end\n"
        "function first(go) calls[#calls + 1] = 'first ' .. go.name end\n"
        "function second(go) calls[#calls + 1] = 'second' end\n");
    auto* panels = AppFacade::Instance().GetManager<Vossel::PanelManager>("PanelManager");
    host::Ref<host::GameObject> root = host::GameObject::Create("Root");
    panels->CreatePanel("Shop", &root->transform(), State().GetTable("panel"), State().GetFunction("first"));
    panels->CreatePanel("Shop", &root->transform(), State().GetTable("panel"), State().GetFunction("second"));
    ASSERT_TRUE(FramesUntil("beats ~= nil and beats >= 2"));
    EXPECT_EQ(Eval("table.concat(calls, ',')"), "awake ShopPanel,first ShopPanel,start");
    host::GameObject* panel = panels->GetPanel("Shop");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->transform().parent(), &root->transform());
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(Count("shop"), 1);
    EXPECT_EQ(panel->GetComponent<Vossel::LuaBehaviour>()->abNames().at("shop"), 1);

    panels->ClosePanel("Shop");
    panels->ClosePanel("Shop");  // no longer there: nothing happens
    Frames(1);
    EXPECT_EQ(Eval("table.concat(calls, ',')"), "awake ShopPanel,first ShopPanel,start,destroy");
    EXPECT_EQ(Count("shop"), -1);
    EXPECT_EQ(Count("art"), -1);
    EXPECT_NE(ReadFile(LogWriter::LogPath(0)).find("~ShopPanel was destroy!"), std::string::npos);
    const std::string beats = Eval("beats");
    Frames(2);
    EXPECT_EQ(Eval("beats"), beats) << "the beat went with the view";
}

TEST_F(ResourceBundlesTest, APanelThatCannotBeCreatedCanBeAskedForAgain) {
    ExpectError("OnLoadAsset--->>>gone.vbundle");
    ExpectError(":error:cannot read");
    State().DoString("made = 0\nfunction made_it() made = made + 1 end\npanel = {}\n");
    auto* panels = AppFacade::Instance().GetManager<Vossel::PanelManager>("PanelManager");
    host::Ref<host::GameObject> root = host::GameObject::Create("Root");
    const auto create = [&](const std::string& name, const std::string& suffix = "") {
        panels->CreatePanel(name, &root->transform(), State().GetTable("panel"), State().GetFunction("made_it"),
                            suffix);
    };
    create("Gone");
    EXPECT_TRUE(panels->IsLoading("Gone"));
    Frames(kLoadFrames);
    EXPECT_FALSE(panels->IsLoading("Gone")) << "a dropped request frees the name";

    create("Shop", "Big");  // the bundle is there, the template "ShopPanelBig" is not
    Frames(kLoadFrames);
    EXPECT_FALSE(panels->IsLoading("Shop"));
    create("Shop");
    Frames(kLoadFrames);
    EXPECT_EQ(Eval("made"), "1");
    EXPECT_TRUE(panels->GetPanel("Shop"));

    ShipBundle("gone", {{"GonePanel.json", R"({"name": "GonePanel"})"}});
    create("Gone");
    Res().UnloadAll();  // drops the wait, so the name is free again and nothing is called
    EXPECT_FALSE(panels->IsLoading("Gone"));
    Frames(kLoadFrames);
    EXPECT_EQ(Eval("made"), "1");
    create("Gone");
    Frames(kLoadFrames);
    EXPECT_EQ(Eval("made"), "2");

    // "Download" may already stand under the parent: it is bound at once, without a load.
    host::GameObject& download = *host::GameObject::Create("DownloadPanel", &root->transform());
    create("Download");
    EXPECT_EQ(panels->GetPanel("Download"), &download);
    EXPECT_EQ(Eval("made"), "3");
}

TEST_F(ResourceBundlesTest, LoadUIPrefabInstancesTheTemplateUnderTheParentAndBindsIt) {
    ExpectError("Null prefab NoPanel At shop");
    State().DoString(
        "made = {}\n"
        "card = {}\n"
        "function card.Awake(self, go) self.awoken = go.name end\n"
        "function done(go) made[#made + 1] = go.name .. ' under ' .. go.transform.parent.gameObject.name end\n");
    host::Ref<host::GameObject> root = host::GameObject::Create("Root");
    Res().LoadUIPrefab("shop", "ShopPanel", &root->transform(), State().GetTable("card"), State().GetFunction("done"));
    Res().LoadUIPrefab("shop", "NoPanel", &root->transform(), State().GetTable("card"), State().GetFunction("done"));
    Frames(kLoadFrames);
    EXPECT_EQ(Eval("table.concat(made, ',')"), "ShopPanel under Root");
    EXPECT_EQ(Eval("card.awoken"), "ShopPanel");
    ASSERT_EQ(root->transform().childCount(), 1);
    EXPECT_TRUE(root->transform().GetChild(0)->gameObject().GetComponent<Vossel::LuaBehaviour>());
    EXPECT_EQ(Count("shop"), 2) << "each load keeps its reference until a caller releases it";
}

TEST_F(ResourceBundlesTest, AViewCountsItsBundlesFollowsItsObjectAndKeepsOneClickPerButton) {
    State().DoString(
        "log = {}\n"
        "view = {}\n"
        "function view.Update(self) ups = (ups or 0) + 1 end\n"
        "function view.OnEnable(self) log[#log + 1] = 'enable' end\n"
        "function view.OnDisable(self) log[#log + 1] = 'disable' end\n"
        "function clicked(t, go) log[#log + 1] = (t == view and 'table ' or '') .. go.name end\n"
        "function alsoClicked(go) log[#log + 1] = go.name end\n");
    host::Ref<host::GameObject> object = host::GameObject::Create("View");
    auto* view = object->AddComponent<Vossel::LuaBehaviour>();
    view->RegisterLuaTable(State().GetTable("view"), true);
    Frames(2);
    const int ups = std::stoi(Eval("ups"));
    object->SetActive(false);
    Frames(2);
    EXPECT_EQ(Eval("ups"), std::to_string(ups));
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(Eval("ups"), std::to_string(ups + 1));
    EXPECT_EQ(Eval("table.concat(log, ',')"), "disable,enable");

    view->RegisterAbName("UI/Shop");
    view->RegisterAbName("shop");
    view->UnregisterAbName("UI/Shop");
    EXPECT_EQ(view->abNames().at("shop"), 1);

    host::Ref<host::GameObject> buttonObject = host::GameObject::Create("Btn");
    auto* button = buttonObject->AddComponent<host::Button>();
    view->AddClick(buttonObject.get(), State().GetFunction("clicked"), State().GetTable("view"));
    view->AddClick(buttonObject.get(), State().GetFunction("clicked"), State().GetTable("view"));
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    view->SpAddClick(buttonObject.get(), State().GetFunction("alsoClicked"));
    EXPECT_EQ(button->onClick.listenerCount(), 2);
    button->onClick.Invoke();
    EXPECT_EQ(Eval("table.concat(log, ',')"), "disable,enable,table Btn,Btn");
    view->RemoveClick(buttonObject.get());
    button->onClick.Invoke();
    EXPECT_EQ(Eval("#log"), "5") << "the released function is not called";
    EXPECT_THROW(view->AddClick(object.get(), State().GetFunction("clicked")), host::Error);
}

}  // namespace
