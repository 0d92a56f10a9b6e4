/*
 * Checks that stored preferences survive reopening, a corrupt file, a full disk and a read-only
 * folder. Changes live in memory until Flush or the destructor writes them, so the tests open and
 * close Preferences objects in nested scopes to decide when that happens. The disk tests run their
 * bodies through RunSmall on a small file system; a body reports by returning text, empty for
 * success, and collects its log lines with ErrorLines.
 */
#include "host/core/Files.h"
#include "host/core/Preferences.h"
#include "support/HostFixture.h"
#include "support/SmallFolder.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the folder exists only while the
        // host fixture does.
        HostTest::SetUp();
        dir_ = vossel::testing::FreshTestFolder("prefs");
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
        // These two changes follow the last explicit flush; only the flush in the destructor can
        // carry them to the reopened store.
        prefs.DeleteKey("volume");
        prefs.SetInt("coins", 7);
        // The destructor flushes: a clean shutdown keeps the last frame's changes.
    }
    Preferences again(path);
    EXPECT_EQ(again.GetInt("coins"), 7);
    EXPECT_FALSE(again.HasKey("volume"));
    EXPECT_EQ(again.GetString("name"), "blöck");
    EXPECT_EQ(again.GetFloat("coins", -1.0f), -1.0f);  // a value of another kind reads as absent
    // The deletion and the new key go out in one flush: the old key must be gone and the one set
    // afterwards must stay.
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
    // Announced before the constructor runs, because opening the store is what logs the error.
    ExpectError("was unreadable; set aside");
    Preferences prefs(path);
    prefs.SetInt("coins", 3);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(fs::exists(dir_ / "prefs.db.corrupt"));
    EXPECT_EQ(Preferences(path).GetInt("coins"), 3);
}

// The error lines a body logs, as the tests in a child process see them (the fixture's hook is the parent's).
class ErrorLines {
public:
    // The hook captures this, so the object must stay where it is, which is why copying is
    // deleted; the destructor puts the previous hook back.
    ErrorLines() {
        previous_ = Log::SetHook([this](LogType type, std::string_view message, std::string_view) {
            if (type == LogType::Error) {
                lines_.emplace_back(message);
            }
        });
    }
    ~ErrorLines() { Log::SetHook(std::move(previous_)); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    int Count(std::string_view pattern) const {
        return static_cast<int>(std::count_if(
            lines_.begin(), lines_.end(), [&](const auto& line) { return line.find(pattern) != std::string::npos; }));
    }
    size_t size() const { return lines_.size(); }

private:
    Log::Hook previous_;
    std::vector<std::string> lines_;
};

constexpr size_t kSmallDisk = 256 * 1024;

// Returns the text of the failed condition as the body's answer, because the body's result reaches
// the test as a string. It can only be used where a std::string may be returned.
#define CHECK_OR_ANSWER(condition) \
    if (!(condition))              \
    return std::string("failed: ") + #condition

void RunSmall(const fs::path& dir, const std::function<std::string()>& body) {
    const std::string problem = vossel::testing::InSmallFolder(dir, kSmallDisk, body);
    // The skip returns from this helper only, so a test should have nothing left to do after
    // calling RunSmall.
    if (problem == "unavailable") {
        GTEST_SKIP() << "no right to mount a small file system here";
    }
    EXPECT_EQ(problem, "");
}

TEST_F(PreferencesTest, AFullDiskKeepsTheStoredValuesAndSavesAgainOnceThereIsRoom) {
    RunSmall(dir_, [&]() -> std::string {
        using vossel::testing::SmallFolder;
        const auto path = dir_ / "prefs.db";
        ErrorLines errors;
        {
            Preferences prefs(path);
            prefs.SetInt("coins", 500);
            CHECK_OR_ANSWER(prefs.Flush());
            // The disk fills while the game runs: saving fails, said once, and the change waits in memory.
            CHECK_OR_ANSWER(SmallFolder::Fill(dir_) > 0);
            prefs.SetString("board", std::string(64 * 1024, 'b'));
            // Two failed flushes in a row but a single "cannot save" line: the error is reported
            // on the change to failing, not per attempt.
            CHECK_OR_ANSWER(!prefs.Flush() && !prefs.Flush() && !prefs.saving());
            CHECK_OR_ANSWER(errors.Count("cannot save") == 1);
            fs::remove(dir_ / "filler");
            // Nothing is set again before this flush, so its success shows that the 64 KiB value
            // was still waiting in memory, and saving() recovers with it.
            CHECK_OR_ANSWER(prefs.Flush() && prefs.saving());
        }
        CHECK_OR_ANSWER(Preferences(path).GetString("board").size() == 64 * 1024);
        // Started on a full disk: the store is read as it stands, never set aside as unreadable.
        CHECK_OR_ANSWER(SmallFolder::Fill(dir_) > 0);
        {
            Preferences prefs(path);
            CHECK_OR_ANSWER(prefs.GetInt("coins") == 500 && !prefs.saving());
            CHECK_OR_ANSWER(errors.Count("cannot be written") == 1);
            prefs.SetInt("coins", 7);
            // The new value is readable in this session although it could not be stored.
            CHECK_OR_ANSWER(!prefs.Flush() && prefs.GetInt("coins") == 7);
        }
        // The filler goes only after the object above is destroyed, so its final flush still meets
        // a full disk and the reopened store holds 500, not 7.
        fs::remove(dir_ / "filler");
        CHECK_OR_ANSWER(!fs::exists(dir_ / "prefs.db.corrupt"));
        CHECK_OR_ANSWER(Preferences(path).GetInt("coins") == 500);
        // One line came from the disk filling in the first session and one from opening on a full
        // disk in the second.
        CHECK_OR_ANSWER(errors.size() == 2);
        return {};
    });
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReadAndLeftAsItWas) {
    RunSmall(dir_, [&]() -> std::string {
        const auto path = dir_ / "prefs.db";
        ErrorLines errors;
        {
            Preferences prefs(path);
            prefs.SetInt("coins", 500);
            prefs.SetString("board", "0,0_3=");
        }
        CHECK_OR_ANSWER(vossel::testing::SmallFolder::MakeReadOnly(dir_));
        // One store exists and the other was never made; both must open, report once and work from
        // memory, which gives the two errors counted below.
        for (const auto& file : {path, dir_ / "never-made.db"}) {
            Preferences prefs(file);
            CHECK_OR_ANSWER(!prefs.saving());
            prefs.SetInt("coins", 1);
            CHECK_OR_ANSWER(!prefs.Flush() && prefs.GetInt("coins") == 1);  // the game goes on with it in memory
        }
        CHECK_OR_ANSWER(errors.Count("cannot be written") == 2 && errors.size() == 2);
        const Preferences reopened(path);
        CHECK_OR_ANSWER(reopened.GetInt("coins") == 500 && reopened.GetString("board") == "0,0_3=");
        CHECK_OR_ANSWER(!fs::exists(dir_ / "prefs.db.corrupt"));
        return {};
    });
}

}  // namespace
}  // namespace host
