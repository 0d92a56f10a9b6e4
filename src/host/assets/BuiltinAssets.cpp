/*
 * Serves assets and plain files from one folder on disk. Resolve and Read both go through PathOf,
 * which keeps names inside the folder and joins them to the root. The root is worked out on first
 * use unless SetRoot gave one.
 */
#include "host/assets/BuiltinAssets.h"

#include "host/assets/LoadQueue.h"
#include "host/core/Files.h"

#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

fs::path DefaultRoot() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the path is relative to the working directory.
    return error ? fs::path("content") : program.parent_path().parent_path() / "content";
}

}  // namespace

BuiltinAssets& BuiltinAssets::Instance() {
    static BuiltinAssets instance;
    return instance;
}

void BuiltinAssets::SetRoot(fs::path root) {
    root_ = std::move(root);
    rootSet_ = !root_.empty();
    // Without this, Load could still answer with an asset cached from the former folder.
    ForgetAssets(false);
}

const fs::path& BuiltinAssets::root() const {
    if (!rootSet_) {
        root_ = DefaultRoot();
        rootSet_ = true;
    }
    return root_;
}

std::optional<fs::path> BuiltinAssets::PathOf(std::string_view file) const {
    const fs::path relative = fs::path(file).lexically_normal();
    // Normalizing comes first: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is refused. An absolute path must be refused too, because joining it with `/` would
    // replace the root.
    if (file.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    return root() / relative;
}

std::optional<std::string> BuiltinAssets::Resolve(std::string_view file) const {
    auto path = PathOf(file);
    if (path && files::IsFile(*path)) {
        return std::string(file);
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> BuiltinAssets::Read(const std::string& file) const {
    auto path = PathOf(file);
    return path ? files::ReadBytes(*path) : std::nullopt;
}

std::optional<std::vector<uint8_t>> BuiltinAssets::ReadFile(std::string_view path) const {
    // The path needs its extension here, as no asset type is involved to add one.
    return Resolve(path) ? Read(std::string(path)) : std::nullopt;
}

void BuiltinAssets::ReadFileAsync(std::string path, std::function<void(std::optional<std::vector<uint8_t>>)> done) {
    // `this` is captured without an `alive_` check, which relies on the one instance being the
    // static in Instance().
    LoadQueue::Post([this, path = std::move(path), done = std::move(done)] { done(ReadFile(path)); });
}

std::vector<std::string> BuiltinAssets::Files() const {
    std::vector<std::string> found;
    const fs::path base = root();
    std::error_code error;
    // A missing folder gives an empty list, and an error on the way ends the walk with what was
    // found so far.
    for (auto it = fs::recursive_directory_iterator(base, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file()) {
            found.push_back(fs::relative(it->path(), base).generic_string());
        }
    }
    // Directory order is unspecified; sorting gives LoadAll a stable one.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace host
