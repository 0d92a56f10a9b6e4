#include "FrameworkFixture.h"
#include "RecordingLauncher.h"
#include "framework/GameManager.h"
#include "host/core/DateTime.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Vossel::ContentLinks;
using Vossel::GameManager;
using Vossel::Util;

// Downloads answered from a table of URLs (the "?v=" query left out), after a number of frames.
struct FakeServer {
    struct Answer {
        std::string body;
        std::string error;
        int frames = 1;
    };
    struct Download final : ContentLinks::Download {
        Answer answer;
        mutable int polls = 0;  // every question is one poll
        bool isDownloading() const override { return polls++ < answer.frames; }
        std::optional<std::string> error() const override { return answer.error; }
        std::string body() const override { return answer.body; }
        float bytesDownloaded() const override {
            return polls >= answer.frames ? static_cast<float>(answer.body.size()) : 0.0f;
        }
    };

    std::map<std::string, Answer> files;
    std::vector<std::string> urls;
    std::vector<std::string> finishes;

    ContentLinks Links() {
        ContentLinks links;
        links.download = [this](const std::string& url, host::Component*, int32_t) {
            urls.push_back(url);
            auto download = std::make_shared<Download>();
            const auto found = files.find(url.substr(0, url.find('?')));
            download->answer = found != files.end() ? found->second : Answer{"", "HTTP 404", 1};
            return download;
        };
        links.finishVerify = [this](const std::string& key, bool ok) {
            finishes.push_back(key + (ok ? ":true" : ":false"));
        };
        links.storeMd5File = [this](const std::string& key) { finishes.push_back(key + ":stored"); };
        return links;
    }
};

class ContentUpdateTest : public vossel::testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameManager::SetContentLinks(server.Links());
        Ship(vossel::testing::RecordingLauncher());
        Boot();
        ASSERT_TRUE(FramesUntil("started == true", 200));
        game = AppFacade::Instance().GetManager<GameManager>("GameManager");
        Vossel::AppConst::WebUrl = "srv/";
    }
    void TearDown() override {
        GameManager::SetContentLinks({});
        FrameworkTest::TearDown();
    }

    static std::string Md5(const std::string& text) { return Util::md5(text); }
    static std::string Line(const std::string& name, const std::string& body, bool force = false) {
        return name + "|" + Md5(body) + "|" + std::to_string(body.size()) + "|" + (force ? "True" : "false");
    }
    std::string Events() { return Eval("table.concat(events, ';')"); }
    static void Exec(const std::string& code) { Lua()->GetLuaState()->DoString(code, "=test"); }

    FakeServer server;
    GameManager* game = nullptr;
};

TEST_F(ContentUpdateTest, TheBootQueuesWhatDiffersAndTheDownloadReplacesItWhole) {
    const std::string hot = Util::HotDataPath();
    const std::string app = "srv//Android/1.2.5/";
    WriteFile(hot + "lua/changed.bundle", "old script");
    WriteFile(hot + "same.txt", "same");
    // A name the server lists first counts as shipped, so only the changed file is queued.
    server.files[app + "files1.txt"] = {Line("lua/changed.bundle", "new script", true) + "\n" +
                                        Line("same.txt", "same") + "\n" + Line("new/fresh.txt", "fresh", true) +
                                        "\r\n" + Line("../escape.txt", "x") + "\n" + Line("/etc/absolute", "x") + "\n" +
                                        "short|line|3\n\n"};
    server.files[app + "lua/changed.bundle"] = {"new script"};
    server.files[app + "new/fresh.txt"] = {"fresh"};
    game->VerifyResource();
    ASSERT_TRUE(FramesUntil("#events >= 6", 200));
    const std::string events = Events();
    // The three class lists are missing: one "UpdateNotRequired" each, named by the list file.
    EXPECT_NE(events.find("OnResVerify:,[lua/changed.bundle];UpdateNotRequired:scene_md5?v="), std::string::npos)
        << events;
    EXPECT_NE(events.find("UpdateNotRequired:minigame_md5?v="), std::string::npos);
    EXPECT_TRUE(events.ends_with(";VerifyResourceOn:;UpdateReady:[lua/changed.bundle],0")) << events;
    EXPECT_EQ(game->shippedFiles().at("new/fresh.txt").md5, Md5("fresh"));
    EXPECT_FALSE(fs::exists(root_ / "escape.txt"));
    EXPECT_EQ(Eval("queues[2][0].MD5 .. '|' .. queues[2][0].FileSize .. '|' .. tostring(queues[2][0].Force)"),
              "|10|true");
    for (const auto& url : server.urls) {
        EXPECT_EQ(url.substr(url.find("?v=")), server.urls[0].substr(server.urls[0].find("?v="))) << url;
    }

    Exec("events = {}; Vossel.LuaHelper.GetGameManager():UpdateResource(queues[2], 0, '')");
    ASSERT_TRUE(FramesUntil("#events >= 3"));
    EXPECT_EQ(Events(),
              "UpdateProgress:1,1,<lua/changed.bundle>,;UpdateDownBytes:10,10,;UpdateFinish:DOWNLOAD_SUCCESS,");
    EXPECT_EQ(ReadFile(hot + "lua/changed.bundle"), "new script");
    EXPECT_EQ(server.finishes.back(), ":true");
}

TEST_F(ContentUpdateTest, AFailedOrUnwritableDownloadLeavesTheInstalledFile) {
    const std::string hot = Util::HotDataPath();
    WriteFile(hot + "keep.txt", "installed");
    fs::create_directories(hot + "dir.txt");
    struct Case {
        const char* name;
        FakeServer::Answer answer;
        const char* error;
    };
    for (const Case& c : {Case{"keep.txt", {"", "the connection was reset", 1}, "the connection was reset"},
                          Case{"dir.txt", {"good", "", 1}, "cannot write dir.txt"}}) {
        SCOPED_TRACE(c.error);
        server.files["srv/" + std::string(c.name)] = c.answer;
        Exec("events = {}; local u = Vossel.Uab.New('srv/', '" + hot + "', '" + c.name +
             "', 4, false); Vossel.LuaHelper.GetGameManager():UpdateResource({u, u}, 0, 'k')");
        server.finishes.clear();
        ASSERT_TRUE(FramesUntil("#events >= 1"));
        Frames(3);
        EXPECT_EQ(Events(), "UpdateFail:<" + std::string(c.name) + ">," + c.error + ",k");
        EXPECT_EQ(server.finishes, std::vector<std::string>{"k:false"});
        EXPECT_EQ(ReadFile(hot + "keep.txt"), "installed");
    }
}

TEST_F(ContentUpdateTest, ListedMd5IsCheckedAndScriptBuiltEntriesAreNot) {
    const std::string data = Util::DataPath();
    server.files["srv/p/list.txt"] = {Line("x.bin", "real") + "\n"};
    server.files["srv/p/x.bin"] = {"forged"};
    game->VerifyResource("srv/", "p/", data, "list.txt", "pack", true, false, false);
    ASSERT_TRUE(FramesUntil("#events >= 1"));
    Frames(3);
    EXPECT_EQ(Events(), "UpdateFail:<p/x.bin>,the downloaded file does not match its MD5,pack");
    EXPECT_FALSE(fs::exists(data + "p/x.bin"));
    EXPECT_EQ(server.finishes, std::vector<std::string>{"pack:false"});

    Exec("events = {}; Vossel.LuaHelper.GetGameManager():UpdateResource({Vossel.Uab.New('srv/', '" + data +
         "', 'p/x.bin', 6, false)}, 0, 'own')");
    ASSERT_TRUE(FramesUntil("#events >= 3"));
    EXPECT_EQ(ReadFile(data + "p/x.bin"), "forged");
}

TEST_F(ContentUpdateTest, EveryJobEndsWithItsFinishWhateverHappens) {
    const std::string data = Util::DataPath();
    server.files["srv/a/list.txt"] = {Line("f.txt", "f")};
    server.files["srv/a/f.txt"] = {"f"};
    server.files["srv/b/list.txt"] = {""};
    // Nothing to download with download-instantly off: the key's slot is freed, with no event.
    game->VerifyResource("srv/", "b/", data, "list.txt", "empty", false, false, false);
    // A list-only fetch that fails does not end the key's verification.
    game->VerifyResource("srv/", "gone/", data, "list.txt", "ahead", false, true, true);
    // A failing handler still ends the job: failed before every file is written, done after.
    ExpectError("progress broke");
    ExpectError("finish broke");
    Exec("hooks.UpdateProgress = function(_, _, _, key) if key == 'p' then error('progress broke') end end");
    Exec("hooks.UpdateFinish = function(_, key) if key == 'q' then error('finish broke') end end");
    game->VerifyResource("srv/", "a/", data, "list.txt", "p", true, false, false);
    Frames(10);
    fs::remove(data + "a/f.txt");
    game->VerifyResource("srv/", "a/", data, "list.txt", "q", true, false, false);
    Frames(10);
    EXPECT_EQ(server.finishes, (std::vector<std::string>{"empty:true", "p:false", "q:true"}));
    EXPECT_EQ(Events(),
              "UpdateNotRequired:ahead;UpdateProgress:1,1,<a/f.txt>,p;UpdateProgress:1,1,<a/f.txt>,q;"
              "UpdateDownBytes:1,1,q;UpdateFinish:DOWNLOAD_SUCCESS,q");
}

TEST_F(ContentUpdateTest, OnlyTheBootsOwnListsHoldBackItsFinalEvent) {
    server.files["srv/x/list.txt"] = {"", "the server broke", 1};
    game->VerifyResource();
    game->VerifyResource("srv/", "x/", Util::DataPath(), "list.txt", "other", false, false, false);
    ASSERT_TRUE(FramesUntil("#events >= 7", 200));
    const std::string events = Events();
    EXPECT_NE(events.find("UpdateFail:nil,the server broke,other"), std::string::npos) << events;
    EXPECT_TRUE(events.ends_with("VerifyResourceOn:;UpdateNotRequired:")) << events;

    // A boot list that fails otherwise than missing holds it back.
    server.files["srv//Android/1.2.5/files1.txt"] = {"", "the server broke", 1};
    Exec("events = {}");
    game->VerifyResource();
    Frames(40);
    EXPECT_NE(Events().find("UpdateFail:nil,the server broke,;"), std::string::npos) << Events();
    EXPECT_TRUE(Events().ends_with(";VerifyResourceOn:")) << Events();
}

TEST_F(ContentUpdateTest, SceneListsKeepSubversionsAndQueueOnlyWhatTheyMay) {
    Vossel::AppConst::Instance().SetSeparateBundleVersion("Scene", "1");
    const std::string data = Util::DataPath();
    const std::string folder = data + "Scene_1/";
    WriteFile(folder + "scene_3/a.bin", "old");
    WriteFile(folder + "scene_5/a.bin", "old");
    server.files["srv//Android/Scene_1/scene_md5"] = {"scene_9:9\n" + Line("scene_3/a.bin", "new") + "\n" +
                                                      Line("scene_5/a.bin", "new") + "\n" + Line("scene_2/a.bin", "x") +
                                                      "\n" + Line("scene_1/a.bin", "x") + "\nscene_3:2\nscene_4:1"};
    game->VerifyResource();
    ASSERT_TRUE(FramesUntil("#events >= 3", 200));
    EXPECT_EQ(game->GetRemoteSceneSubversion("scene_3"), 2);
    EXPECT_EQ(game->GetRemoteSceneSubversion("scene_4"), 1);
    EXPECT_EQ(game->GetRemoteSceneSubversion("scene_9"), 1) << "the first line is never read";
    EXPECT_EQ(game->GetLocalSceneSubversion("scene_3"), 1);
    // scene_3 is newer on the server than here: kept; scene_5 at 1 and 1: fetched; a missing scene_2 file waits.
    ASSERT_TRUE(FramesUntil("#queues >= 1", 200));
    EXPECT_EQ(Eval("(function() local n = {} for _, u in ipairs(queues[#queues]:ToTable()) do "
                   "n[#n + 1] = u.FileName end "
                   "return table.concat(n, ' ') end)()"),
              "Scene_1/scene_5/a.bin Scene_1/scene_1/a.bin");
}

TEST_F(ContentUpdateTest, SeveralListsQueueEveryFileAndStoreTheirListsUnderTheDataFolder) {
    const std::string data = Util::DataPath();
    const std::string elsewhere = data + "elsewhere/";
    WriteFile(elsewhere + "one/current.txt", "current");
    server.files["srv/one/list.txt"] = {Line("current.txt", "current") + "\n" + Line("../up.txt", "x")};
    server.files["srv/two/list.txt"] = {Line("b.txt", "b")};
    server.files["srv/one/current.txt"] = {"current"};
    server.files["srv/two/b.txt"] = {"b"};
    game->VerifyResources("srv/", {"one/", "two/"}, elsewhere, "list.txt", "many", false, true);
    ASSERT_TRUE(FramesUntil("#events >= 5"));
    EXPECT_EQ(Events(),
              "UpdateProgress:1,2,<one/current.txt>,many;UpdateDownBytes:7,8,many;"
              "UpdateProgress:2,2,<two/b.txt>,many;UpdateDownBytes:8,8,many;UpdateFinish:DOWNLOAD_SUCCESS,many");
    EXPECT_EQ(ReadFile(data + "two/list.txt"), Line("b.txt", "b"));
    EXPECT_EQ(ReadFile(elsewhere + "two/b.txt"), "b");

    // A missing list ends the job there: the sub-folders after it are not asked for.
    server.urls.clear();
    Exec("events = {}");
    game->VerifyResources("srv/", {"gone/", "two/"}, elsewhere, "list.txt", "", false, false);
    Frames(5);
    EXPECT_EQ(Events(), "UpdateNotRequired:list.txt");
    EXPECT_EQ(server.urls.size(), 1u);
}

TEST_F(ContentUpdateTest, ProgressCountsListedSizesFromTheGivenIndex) {
    const std::string data = Util::DataPath();
    for (const char* name : {"a", "b", "c"}) {
        server.files[std::string("srv/") + name] = {"bytes", "", 20};
    }
    Exec("events = {}; local function u(n, s) return Vossel.Uab.New('srv/', '" + data +
         "', n, s, false) end; Vossel.LuaHelper.GetGameManager():UpdateResource({u('a', 100), u('b', 200), "
         "u('c', 300)}, 1, 'sz')");
    ASSERT_TRUE(FramesUntil("#events >= 7", 200));
    EXPECT_EQ(Events(),
              "UpdateDownBytes:0,600,sz;UpdateProgress:2,3,<b>,sz;UpdateDownBytes:200,600,sz;"
              "UpdateDownBytes:200,600,sz;UpdateProgress:3,3,<c>,sz;UpdateDownBytes:500,600,sz;"
              "UpdateFinish:DOWNLOAD_SUCCESS,sz");
}

TEST_F(ContentUpdateTest, TheStampPutsTheMinuteWhereTheMonthWouldBe) {
    host::DateTime::SetClock([] { return 1767225600.0 + 13 * 3600 + 7 * 60 + 9; });  // 2026-01-01 13:07:09 UTC
    const host::DateTime local = host::DateTime::Now();
    const std::string stamp = GameManager::JobStamp();
    host::DateTime::SetClock({});
    EXPECT_EQ(stamp.size(), 14u);
    EXPECT_EQ(stamp.substr(4, 2), stamp.substr(10, 2));
    EXPECT_EQ(std::stoi(stamp.substr(8, 2)), local.Hour() % 12 == 0 ? 12 : local.Hour() % 12);
}

}  // namespace
