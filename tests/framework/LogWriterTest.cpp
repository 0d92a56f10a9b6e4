#include "FrameworkFixture.h"
#include "framework/LogWriter.h"
#include "framework/ZipUtility.h"
#include "host/core/Preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <thread>

namespace {

class LogWriterTest : public vossel::testing::FrameworkTest {
protected:
    static host::Preferences& Prefs() { return host::Preferences::Instance(); }
    std::string Log(int index) { return ReadFile(LogWriter::LogPath(index)); }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST_F(LogWriterTest, FreshInstallWritesTheInitLineToTheFirstFile) {
    LogWriter::LuaPrint("hello");
    const std::string text = Log(0);
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(text.find("\t: log file init 1\n"), std::string::npos);
    EXPECT_NE(text.find("\t: hello\n"), std::string::npos);
    EXPECT_EQ(Prefs().GetInt("LogCount"), 1);
}

TEST_F(LogWriterTest, RingMovesAtTheLimitEmptiesTheNextFileAndRestartsTheSavedCount) {
    Prefs().SetInt("LogFileIndex", 5);
    Prefs().SetInt("LogCount", LogWriter::MaxLogCount - 3);
    WriteFile(LogWriter::LogPath(0), "old ring contents\n");
    LogWriter::Init();  // counts 7998 and writes the init line at 7999
    EXPECT_EQ(LogWriter::currentFileIndex(), 5);
    LogWriter::LuaPrint("moves");
    EXPECT_EQ(LogWriter::currentFileIndex(), 0);
    EXPECT_EQ(Prefs().GetInt("LogFileIndex"), 0);
    EXPECT_EQ(Prefs().GetInt("LogCount"), 1);
    EXPECT_EQ(Log(0).find("old ring"), std::string::npos);
    EXPECT_NE(Log(0).find("moves"), std::string::npos);
}

TEST_F(LogWriterTest, HoldingWritesOneBatchAFrameAndSkippingStopsAllButRawLines) {
    LogWriter::Init();
    LogWriter::StartHoldingMode();
    const int before = LogWriter::currentLogCount();
    LogWriter::LuaPrint("first");
    LogWriter::OnLog("second", "stack here", host::LogType::Exception);
    LogWriter::OnLog("third", "no stack", host::LogType::Warning);
    EXPECT_EQ(Log(0).find("first"), std::string::npos);
    Frames(1);
    const std::string text = Log(0);
    EXPECT_LT(text.find("first"), text.find("Exception: second\nstack here\n"));
    EXPECT_NE(text.find("Warning: third\n"), std::string::npos);
    EXPECT_EQ(text.find("no stack"), std::string::npos);
    EXPECT_EQ(LogWriter::currentLogCount(), before + 1);

    LogWriter::SetSkipWrite(true);
    LogWriter::LuaPrint("skipped");
    LogWriter::PurePrint("raw line");
    Frames(1);
    EXPECT_EQ(Log(0).find("skipped"), std::string::npos);
    EXPECT_NE(Log(0).find("raw line\n"), std::string::npos);
}

TEST_F(LogWriterTest, LinesFromManyThreadsWrapTheRingWhole) {
    Prefs().SetInt("LogCount", LogWriter::MaxLogCount - 200);
    constexpr int kThreads = 6;
    constexpr int kLines = 1500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                LogWriter::LuaPrint(fmt::format("thread {} line {} {}", t, i, std::string(40, 'x')));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    int total = 0;
    for (int index = 0; index < LogWriter::MaxLogFile; ++index) {
        std::string text = Log(index);
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
            text = text.substr(3);
        }
        size_t start = 0;
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.find("thread ") == std::string::npos) {
                continue;
            }
            ++total;
            EXPECT_EQ(Count(line, "thread "), 1) << line;
            EXPECT_TRUE(line.ends_with(std::string(40, 'x'))) << line;
        }
    }
    EXPECT_EQ(LogWriter::currentFileIndex(), 2) << "a file takes 7999 writes";
    EXPECT_EQ(total, kThreads * kLines);
}

TEST_F(LogWriterTest, CompressLogMakesAnArchiveThatUnzipOpens) {
    const std::string empty = LogWriter::CompressLog();
    EXPECT_TRUE(empty.ends_with("/log.zip"));
    EXPECT_EQ(std::system(("unzip -l " + empty + " >/dev/null 2>&1; test $? -le 1").c_str()), 0);

    LogWriter::LuaPrint("packed line");
    WriteFile(LogWriter::LogPath(2), "two\n");
    const std::string path = LogWriter::CompressLog();
    const std::string out = (root_ / "out").string();
    ASSERT_EQ(std::system(("mkdir -p " + out + " && cd " + out + " && unzip -o -qq " + path + " 2>/dev/null; ls " +
                           out + " > " + out + "/list")
                              .c_str()),
              0);
    const std::string list = ReadFile(out + "/list");
    EXPECT_NE(list.find("logfile0.txt"), std::string::npos);
    EXPECT_NE(list.find("logfile2.txt"), std::string::npos);
    EXPECT_NE(ReadFile(out + "/logfile0.txt").find("packed line"), std::string::npos);
}

TEST_F(LogWriterTest, FailedZipLeavesNoArchiveAndUnzipStaysInsideItsFolder) {
    ExpectError("[ZipUtility");
    const std::string output = (root_ / "bad.zip").string();
    EXPECT_FALSE(ZipUtility::Zip({(root_ / "nothing-here").string()}, output, "", nullptr));
    EXPECT_FALSE(std::filesystem::exists(output));

    WriteFile(root_ / "dir/a.txt", "a");
    WriteFile(root_ / "dir/sub/b.txt", "b");
    const std::string good = (root_ / "good.zip").string();
    ASSERT_TRUE(ZipUtility::Zip({(root_ / "dir").string()}, good, "", nullptr));
    ASSERT_TRUE(ZipUtility::UnzipFile(good, (root_ / "x").string(), "", nullptr));
    EXPECT_EQ(ReadFile(root_ / "x/dir/sub/b.txt"), "b");
    // A file zipped on its own is named "/a.txt" in the archive, and still comes out.
    const std::string single = (root_ / "single.zip").string();
    ASSERT_TRUE(ZipUtility::Zip({(root_ / "dir/a.txt").string()}, single, "", nullptr));
    ASSERT_TRUE(ZipUtility::UnzipFile(single, (root_ / "z").string(), "", nullptr));
    EXPECT_EQ(ReadFile(root_ / "z/a.txt"), "a");
    EXPECT_FALSE(ZipUtility::UnzipFile((root_ / "missing.zip").string(), (root_ / "y").string(), "", nullptr));
}

// An archive is written aside and renamed over its name, so a name that is no regular file must be refused, not
// replaced; and extracting over such a name fails instead of writing into it.
TEST_F(LogWriterTest, ZipAndUnzipReplaceNothingButRegularFiles) {
    ExpectError("[ZipUtility");
    WriteFile(root_ / "dir/a.txt", "a");
    const auto pipe = root_ / "pipe.zip";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(ZipUtility::Zip({(root_ / "dir").string()}, pipe.string(), "", nullptr));
    EXPECT_EQ(std::filesystem::symlink_status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_NE(lines().back().find("refusing to replace"), std::string::npos) << lines().back();

    const std::string good = (root_ / "good.zip").string();
    ASSERT_TRUE(ZipUtility::Zip({(root_ / "dir").string()}, good, "", nullptr));
    std::filesystem::create_directories(root_ / "x/dir/a.txt");  // a folder where the file would go
    EXPECT_FALSE(ZipUtility::UnzipFile(good, (root_ / "x").string(), "", nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "x/dir/a.txt"));
}

}  // namespace
