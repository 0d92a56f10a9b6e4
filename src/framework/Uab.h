#pragma once

#include "host/script/Stack.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vossel {

// One file to verify or download: a line of an MD5 list placed under a remote and a local base.
struct Uab {
    Uab() = default;
    // A queued download: its MD5 stays empty.
    Uab(std::string resPath, std::string localPath, std::string fileName, int32_t size, bool force)
        : resPath(std::move(resPath)),
          localPath(std::move(localPath)),
          fileName(std::move(fileName)),
          size(size),
          force(force) {}
    // An entry of the shipped-files table.
    Uab(std::string fileName, std::string md5, bool force, int32_t size)
        : fileName(std::move(fileName)), size(size), md5(std::move(md5)), force(force) {}

    // One line "name|md5|size|force" (further fields ignored), or nothing for an empty line, one with fewer than
    // four fields, or one whose size is no 32-bit integer or is below 0.
    static std::optional<Uab> ParseLine(std::string_view line);
    // Whether a listed name stays below the folder it is joined to: not absolute, no ".." part.
    static bool IsSafeName(std::string_view name);

    std::string resPath;
    std::string localPath;
    std::string fileName;
    int32_t size = 0;
    std::string md5;
    bool force = false;
    // The MD5 the server listed for a queued download, which the downloaded body must match; empty for entries
    // the scripts built. The scripts do not see it.
    std::string expectedMd5;
};

}  // namespace Vossel

namespace host::script {
template <>
struct IsValueClass<Vossel::Uab> : std::true_type {};
}  // namespace host::script
