// Every kept fuzz case and seed, fed through the entry its fuzz program uses, so that the normal and sanitizer
// builds replay what the fuzzers found without needing clang.

#include "entries/Entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vossel::fuzz {
namespace {

struct Case {
    const char* corpus;
    void (*entry)(Input);
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.corpus;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ReplayTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReplayTest, KeptCasesPass) {
    QuietLog();
    const std::filesystem::path folder = std::filesystem::path(VOSSEL_FUZZ_CORPUS) / GetParam().corpus;
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        files.push_back(file.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no cases in " << folder;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        GetParam().entry(ReadFile(file));
    }
}

// Each entry keeps its scene for the run, so each corpus replays in a process of its own (as ctest runs them).
INSTANTIATE_TEST_SUITE_P(Parsers, ReplayTest,
                         ::testing::Values(Case{"level_text", &LevelText}, Case{"classic_save", &ClassicSaveText},
                                           Case{"challenge_save", &ChallengeSaveText}, Case{"md5_list", &Md5List},
                                           Case{"gameserver_frame", &GameServerFrame},
                                           Case{"byte_buffer", &ByteBufferReads},
                                           Case{"bundle_manifest", &BundleManifest}, Case{"bundle", &Bundle},
                                           Case{"bundle_entries", &BundleEntries}, Case{"rich_text", &RichText},
                                           Case{"native_message", &NativeMessage}, Case{"gate_text", &GateText}),
                         [](const auto& info) { return std::string(info.param.corpus); });

}  // namespace
}  // namespace vossel::fuzz
