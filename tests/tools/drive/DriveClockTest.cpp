// The driver's clock: while a socket is awaited, drive.wait lets a frame of game time take a frame of real time.
#include "support/LoopbackHttpServer.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The script holds a download on a server that never answers, then waits 30 frames: half a second at least.
constexpr const char* kScript = R"(
local held = os.getenv("VOSSEL_HELD_URL")
HttpDownloader.New(held, NetManager.Instance, function() end)
drive.frames(2)
local started, first = drive._realtime(), Time.frameCount
drive.wait(function() return Time.frameCount >= first + 30 end)
local took = drive._realtime() - started
assert(took >= 0.45, "30 frames took " .. took .. " s with a request out")
print("clock ok")
)";

std::string RunDriver(const fs::path& script, const std::string& heldUrl, int& code) {
    const fs::path out = script.parent_path() / "out.txt";
    // The loopback address is the development server's, so the download keeps "http://".
    const std::string command = "VOSSEL_HELD_URL='" + heldUrl + "' " + VOSSEL_DRIVE_COMMAND +
                                " --set DevAddressPrefix=127.0.0.1 '" + script.string() + "' > '" + out.string() +
                                "' 2>&1";
    code = std::system(command.c_str());
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DriveClockTest, WaitKeepsToRealTimeWhileARequestIsOut) {
    vossel::testing::LoopbackHttpServer server;
    server.Stall();
    const fs::path folder = vossel::testing::FreshTestFolder("drive-clock");
    const fs::path script = folder / "clock.lua";
    std::ofstream(script) << kScript;
    int code = 0;
    const std::string output = RunDriver(script, server.Url("/held"), code);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("clock ok"), std::string::npos) << output;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
