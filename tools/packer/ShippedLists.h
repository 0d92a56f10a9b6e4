#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// The name a script has inside its folder's bundle: its file name, with ".lua" unless it ends in ".lua" or
// ".pb", then ".bytes" ("Main.lua" is "Main.lua.bytes", "login.pb" is "login.pb.bytes").
std::string ScriptAssetName(std::string_view file);
// The plain name of the bundle of a script folder: "lua" for the root, "lua_" + the folder in lower case with
// "/" as "_" for the others ("Logic" is "lua_logic", "ui/shop" is "lua_ui_shop").
std::string ScriptBundleName(std::string_view folder);

// A script bundle list: a first line that readers skip, then "lua/" + each plain bundle name.
std::string BundleList(const std::vector<std::string>& bundles);

// An MD5 list, one "name|md5|size|false" line a file; names are relative to `root`, "/"-separated.
std::string Md5List(const std::filesystem::path& root, const std::vector<std::filesystem::path>& files);

}  // namespace pack
