#pragma once

// A small, private file system for tests of a full or read-only data folder: a tmpfs mounted in a mount
// namespace of the calling process alone, so that nothing else on the machine sees it and it goes with the
// process. It needs the right to mount (root); without it `Enter` answers false and the test is skipped.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vossel::testing {

class SmallFolder {
public:
    // Mounts a fresh tmpfs of `bytes` at `folder` (made if missing) for this process and its children.
    static bool Enter(const std::filesystem::path& folder, size_t bytes) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string options = "size=" + std::to_string(bytes);
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }

    // Fills the folder's file system to the last byte with one file, `filler`; answers its size.
    static size_t Fill(const std::filesystem::path& folder) {
        const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            return 0;
        }
        const std::vector<char> block(4096, 'f');
        size_t total = 0;
        for (size_t chunk = block.size(); chunk > 0; chunk /= 2) {
            ssize_t written = 0;
            while ((written = ::write(fd, block.data(), chunk)) > 0) {
                total += static_cast<size_t>(written);
            }
        }
        ::close(fd);
        return total;
    }

    // Makes the folder's file system read-only; what is in it stays readable.
    static bool MakeReadOnly(const std::filesystem::path& folder) {
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
};

// Runs `body` in a child process that has a small folder of `bytes` at `folder`. The body answers what went
// wrong, or nothing. Answers the same, or "unavailable" when the child could not mount.
inline std::string InSmallFolder(const std::filesystem::path& folder, size_t bytes,
                                 const std::function<std::string()>& body) {
    constexpr int kUnavailable = 77;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!SmallFolder::Enter(folder, bytes)) {
            ::_exit(kUnavailable);
        }
        const std::string problem = body();
        if (!problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
        }
        std::fflush(nullptr);
        ::_exit(problem.empty() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return "the child process did not finish";
    }
    if (WEXITSTATUS(status) == kUnavailable) {
        return "unavailable";
    }
    return WEXITSTATUS(status) == 0 ? "" : "failed (its output says how)";
}

}  // namespace vossel::testing
