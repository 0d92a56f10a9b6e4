#include "host/core/Files.h"
#include "host/core/Preferences.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        dir_ = fs::temp_directory_path() / fmt::format("vossel-prefs-{}-{}", ::getpid(),
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        HostTest::TearDown();
    }
    fs::path dir_;
};

TEST_F(PreferencesTest, ValuesSurviveAReopenAndOnlyFlushedChangesReachTheDisk) {
    const auto path = dir_ / "prefs.db";
    {
        Preferences prefs(path);
        prefs.SetInt("coins", 500);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("name", "blöck");
        ASSERT_TRUE(prefs.Flush());
        prefs.DeleteKey("volume");
        prefs.SetInt("coins", 7);
        // The destructor flushes: a clean shutdown keeps the last frame's changes.
    }
    Preferences again(path);
    EXPECT_EQ(again.GetInt("coins"), 7);
    EXPECT_FALSE(again.HasKey("volume"));
    EXPECT_EQ(again.GetString("name"), "blöck");
    EXPECT_EQ(again.GetFloat("coins", -1.0f), -1.0f);  // a value of another kind reads as absent
    again.DeleteAll();
    again.SetInt("fresh", 1);
    ASSERT_TRUE(again.Flush());
    Preferences third(path);
    EXPECT_FALSE(third.HasKey("coins"));
    EXPECT_EQ(third.GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, ACorruptFileIsSetAsideAndAFreshStoreBegins) {
    const auto path = dir_ / "prefs.db";
    ASSERT_TRUE(files::WriteAtomic(path, std::string(4096, 'x')));
    ExpectError("was unreadable; set aside");
    Preferences prefs(path);
    prefs.SetInt("coins", 3);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(fs::exists(dir_ / "prefs.db.corrupt"));
    EXPECT_EQ(Preferences(path).GetInt("coins"), 3);
}

}  // namespace
}  // namespace host
