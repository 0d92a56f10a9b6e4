/*
 * Tests downloads against a transport that holds each request until the test answers it, so that
 * failures, retries and queueing happen in a chosen order without a network. Download starts a
 * request for the owner component and notes the downloader's uid in finished when its callback
 * runs. An answer takes effect in the frames that follow, hence Frames(2) after each one. The
 * download lists, the event queue and the transport are shared by the whole process, so SetUp
 * clears or replaces them before a test begins.
 */
#include "HeldTransport.h"
#include "framework/AppConst.h"
#include "framework/EventProcessor.h"
#include "framework/LogWriter.h"
#include "framework/Register.h"
#include "framework/Settings.h"
#include "host/graph/GameObject.h"
#include "host/render/Texture.h"
#include "host/script/LuaState.h"
#include "net/DownloadManager.h"
#include "net/HttpDownloader.h"
#include "net/NetTransport.h"
#include "net/Register.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace Vossel {
namespace {

class DownloaderTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        RegisterFrameworkClasses();
        RegisterNetClasses();
        DownloadManager::Reset();
        EventProcessor::Clear();
        transport = std::make_shared<HeldTransport>();
        NetTransport::Install(transport);
        owner = host::GameObject::Create("Downloads")->AddComponent<host::Component>();
    }
    // The downloads are dropped while their transport is still installed, and the world with their
    // owner goes last.
    void TearDown() override {
        DownloadManager::Reset();
        NetTransport::Reset();
        HostTest::TearDown();
    }
    std::shared_ptr<HttpDownloader> Download(const std::string& url, int32_t tries = 3, bool queued = false) {
        return HttpDownloader::Create(
            url, owner, [this](HttpDownloader& d) { finished.push_back(d.uid); }, 0, tries, 0, queued);
    }

    std::shared_ptr<HeldTransport> transport;
    host::Component* owner = nullptr;
    std::vector<int32_t> finished;
};

TEST_F(DownloaderTest, SchemeUpgrade) {
    struct Case {
        std::string url;
        std::string prefix;
        bool is64Bit;
        std::string apiLevel;
        std::string expected;
    };
    // A 64-bit process upgrades at any of the levels tried here. Otherwise the level decides: 26
    // keeps http, 28 does not, and one that is not a number keeps it too. An upgrade also reaches
    // an address inside the query, while a host that begins with the given prefix keeps the whole
    // URL as it was.
    const std::vector<Case> cases = {
        {"http://a/x", "", false, "26", "http://a/x"},
        {"http://a/x", "", false, "28", "https://a/x"},
        {"http://a/x", "", true, "26", "https://a/x"},
        {"http://a/x", "", false, "new", "http://a/x"},
        {"http://a/x?u=http://b", "", true, "", "https://a/x?u=https://b"},
        {"http://192.168.1.5/x", "192.168.", true, "", "http://192.168.1.5/x"},
        // Only the host counts: a prefix in the path or query does not keep the scheme.
        {"http://a/192.168./x", "192.168.", true, "", "https://a/192.168./x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpDownloader::UpgradeScheme(c.url, c.prefix, c.is64Bit, c.apiLevel), c.expected) << c.url;
    }
}

TEST_F(DownloaderTest, RandomQueryRetriesAndOneCallback) {
    auto d = Download("f/x?v=1");
    auto e = Download("f/x?v=1");
    ASSERT_EQ(transport->held.size(), 2u);
    // The extra query is appended with a question mark even when the URL has one. It differs
    // between the two downloads, so the same file is requested under two addresses.
    EXPECT_TRUE(transport->held[0].request.url.starts_with("f/x?v=1?"));
    EXPECT_NE(d->lastQuery(), e->lastQuery());
    EXPECT_EQ(transport->held[0].request.timeoutSeconds, AppConst::DDOWNLOAD_TIMEOUT);
    EXPECT_EQ(d->text(), "");
    EXPECT_EQ(d->bytesDownloaded(), 0);

    transport->held[0].call->Publish(Failed("could not connect"));
    Frames(2);
    EXPECT_TRUE(d->IsDownloading());
    // Requests 0 and 1 belong to d and e; the third is the retry of d, made without telling the
    // callback about the failure.
    EXPECT_EQ(transport->held.size(), 3u);
    transport->held[2].call->Publish(Ok("body"));
    Frames(2);
    EXPECT_FALSE(d->IsDownloading());
    EXPECT_FALSE(d->error().has_value());
    EXPECT_EQ(d->text(), "body");
    EXPECT_EQ(d->bytesDownloaded(), 4);
    EXPECT_EQ(finished, std::vector<int32_t>{d->uid});

    // Three failures use up the three tries of e. Only then does it stop, with the last error and
    // no body.
    for (int i = 0; i < 3; ++i) {
        transport->Answer("f/x?v=1", Failed("could not connect"));
        Frames(2);
    }
    EXPECT_FALSE(e->IsDownloading());
    EXPECT_EQ(e->error(), "could not connect");
    EXPECT_FALSE(e->bytes().has_value());
    // Each downloader reports once, however many tries it took.
    EXPECT_EQ(finished, (std::vector<int32_t>{d->uid, e->uid}));
}

TEST_F(DownloaderTest, QueueRunsFiveAndStartsTheOldestWaiting) {
    std::vector<std::shared_ptr<HttpDownloader>> all;
    for (int i = 0; i < 7; ++i) {
        all.push_back(Download("q/" + std::to_string(i), 1, true));
    }
    // Of seven queued downloads 0 to 4 run, while 5 and 6 wait. When 3 ends, its slot goes to 5,
    // which has waited longest, and five are running again.
    EXPECT_EQ(DownloadManager::S_DownloadingList.size(), 5u);
    EXPECT_EQ(DownloadManager::S_DownloadWaitQueue.size(), 2u);
    transport->Answer("q/3", Ok(""));
    Frames(2);
    EXPECT_EQ(transport->held.back().request.url.substr(0, 4), "q/5?");
    EXPECT_EQ(DownloadManager::S_DownloadingList.size(), 5u);

    // A downloader whose host goes away still gives its slot back.
    owner->gameObject().SetActive(false);
    Frames(1);
    EventProcessor::RunPending();
    EXPECT_TRUE(DownloadManager::S_DownloadingList.empty());
    EXPECT_TRUE(DownloadManager::S_DownloadWaitQueue.empty());
    // The last download was still waiting when its owner was switched off; it ends with an error
    // too instead of staying in the queue.
    EXPECT_EQ(all[6]->error(), "the download has no active host");
}

TEST_F(DownloaderTest, APictureBodyGivesANewTextureOfItsSize) {
    host::Texture picture(3, 2);
    // The marked pixel is the last one of the 3 by 2 picture, in neither the first row nor the
    // first column, so a picture decoded upside down or mirrored would have it elsewhere.
    picture.SetPixel(2, 1, 0xFF0000FFu);
    const std::vector<uint8_t> png = picture.Encode(host::Texture::Encoding::Png);
    auto d = Download("f/pic.png");
    EXPECT_EQ(d->texture(), nullptr) << "nothing before the body";
    transport->Answer("f/pic.png", Ok(std::string(png.begin(), png.end())));
    Frames(2);
    auto first = d->texture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->height(), 2);
    EXPECT_EQ(first->GetPixel(2, 1), picture.GetPixel(2, 1));
    EXPECT_NE(d->texture(), first) << "a new texture at every call";
}

TEST_F(DownloaderTest, ScriptsDownloadAndReadTheBody) {
    host::script::LuaState lua;
    lua.DoString(R"(
        local host = GameObject.Find("Downloads"):GetComponent(typeof(Component))
        got = nil
        d = HttpDownloader.New("s/file", host, function(done) got = done.text .. "|" .. tostring(done.IsDownloading) end)
        waiting = DownloadManager.WaitingCount
    )",
                 "=test");
    // New sends the request at once, with no frame needed.
    ASSERT_EQ(transport->held.size(), 1u);
    transport->Answer("s/file", Ok("hello"));
    Frames(2);
    // The callback already sees the download as finished: the body is readable and IsDownloading
    // is false.
    EXPECT_EQ(lua.GetTable("_G").Get<std::string>("got"), "hello|false");
}

}  // namespace
}  // namespace Vossel
