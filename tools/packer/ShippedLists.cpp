/*
 * Builds the names and text lists that go with script bundles and content files. The name
 * functions and BundleList work on the given text alone, while Md5List reads and hashes the files
 * themselves. BundleList keeps the caller's order, but Md5List sorts, so its text does not depend
 * on the order of the files.
 */
#include "ShippedLists.h"

#include "Output.h"
#include "PackError.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace pack {

namespace {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
        Refuse("cannot compute an MD5");
    }
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // Two digits a byte keep leading zeros: 10 gives "0a", and MD5's 16 bytes give 32 digits.
        hex += fmt::format("{:02x}", digest[i]);
    }
    return hex;
}

}  // namespace

std::string ScriptAssetName(std::string_view file) {
    std::string name(file.substr(file.rfind('/') == std::string_view::npos ? 0 : file.rfind('/') + 1));
    if (!name.ends_with(".lua") && !name.ends_with(".pb")) {
        name += ".lua";
    }
    return name + ".bytes";
}

std::string ScriptBundleName(std::string_view folder) {
    if (folder.empty() || folder == ".") {
        return "lua";
    }
    std::string name = "lua_";
    for (char c : folder) {
        // tolower is undefined for most negative values, so a char above 127 must pass through
        // unsigned char.
        name += c == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string BundleList(const std::vector<std::string>& bundles) {
    std::string text = "# script bundles, one a line after this one\n";
    for (const auto& bundle : bundles) {
        text += "lua/" + bundle + "\n";
    }
    return text;
}

std::string Md5List(const std::filesystem::path& root, const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> lines;
    for (const auto& file : files) {
        const std::string bytes = ReadSource(file);
        const std::string name = std::filesystem::relative(file, root).generic_string();
        // A file beside the root comes out as "../x", which has no place in a list relative to the
        // root.
        if (name.starts_with("..")) {
            Refuse("{} is outside the content folder {}", file.string(), root.string());
        }
        // Hash and size come from the same bytes in memory, so they agree with each other.
        lines.push_back(fmt::format("{}|{}|{}|false", name, Md5Hex(bytes), bytes.size()));
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

}  // namespace pack
