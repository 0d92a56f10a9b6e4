/*
 * Reads sources and writes results as raw bytes, so no line ending is translated. A write compares
 * with the file in place first, then fills a sibling `.part` file and renames it over the target,
 * and a failure is thrown as a PackError.
 */
#include "Output.h"

#include "PackError.h"

#include <fstream>
#include <iterator>

namespace pack {

std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Refuse("{}: cannot be read", path.string());
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteOutput(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream in(path, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) {
            return;
        }
    }
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The enclosing block ends the stream's life, which flushes and closes it, before the
        // rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Refuse("{}: cannot be written", path.string());
        }
    }
    // Until this rename the old output stays in place, so a failed write does not leave a
    // half-written target.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Refuse("{}: cannot be written ({})", path.string(), error.message());
    }
}

}  // namespace pack
