// The data folders and small file operations of Vossel::Util.
#include "framework/Util.h"

#include "host/core/Error.h"
#include "host/core/Files.h"
#include "host/platform/Application.h"

#include <fstream>
#include <sstream>

namespace Vossel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFolder = "vossel";
constexpr const char* kStreamingFolder = "streaming/";

struct Paths {
    std::string assetsVersion;
    std::string dataPath;
    std::string hotDataPath;
};

Paths& Current() {
    static Paths paths;
    return paths;
}

}  // namespace

const std::string& Util::AssetsVersion() {
    return Current().assetsVersion;
}

void Util::SetAssetsVersion(std::string version) {
    Current().assetsVersion = std::move(version);
}

const std::string& Util::DataPath() {
    return Current().dataPath;
}

const std::string& Util::HotDataPath() {
    return Current().hotDataPath;
}

std::string Util::StreamDataPath() {
    return DataPath() + kStreamingFolder;
}

void Util::InitDataPath() {
    auto& p = Current();
    p.dataPath = host::Application::persistentDataPath() + "/" + kDataFolder + "/";
    std::string version = host::Application::version();
    std::replace(version.begin(), version.end(), '.', '_');
    p.hotDataPath = p.dataPath + kStreamingFolder + version + "/";
}

std::string Util::GetRelativePath() {
    return "file:///" + DataPath();
}

std::string Util::AppContentPath() {
    return host::Application::streamingAssetsPath() + "/";
}

namespace {

// Only a missing file is answered quietly; a folder (or anything else) in its place is the caller's error.
void RequireFile(const std::string& path) {
    if (!fs::is_regular_file(path)) {
        host::Fail("'{}' is not a file", path);
    }
}

}  // namespace

bool Util::FileExists(const std::string& path) {
    return fs::is_regular_file(path);
}

bool Util::DirExists(const std::string& path) {
    return fs::is_directory(path);
}

bool Util::CreateDir(const std::string& path) {
    if (fs::is_directory(path)) {
        return false;
    }
    return fs::create_directories(path);
}

bool Util::DeleteFile(const std::string& path) {
    if (!fs::exists(path)) {
        return false;
    }
    RequireFile(path);
    return fs::remove(path);
}

bool Util::DeleteDir(const std::string& path) {
    if (!fs::is_directory(path)) {
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (!entry.is_directory()) {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) {
        host::files::RemoveFile(file);
    }
    return true;
}

std::string Util::GetFileText(const std::string& path) {
    if (!fs::exists(path)) {
        return {};
    }
    RequireFile(path);
    auto text = host::files::ReadText(path);
    if (!text) {
        host::Fail("Could not read file '{}'", path);
    }
    return *text;
}

std::vector<std::string> Util::GetFileLines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = GetFileText(path);
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Vossel
