#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vossel::testing {

// What the build ships, made in a test: script bundles and the shipped lists beside them:
// lua/<masked bundle>.vbundle, lua/lua_bundles.txt (every bundle), lua/lua_bundles_lite.txt (the start-up
// bundles), files1.txt and files2.txt (MD5 lists), files_sloading.txt and the manifest "StreamingAssets".
// `scripts` maps a path below the script folder ("Logic/Game.lua") to its bytes. Answers false on a failed write.
bool PackScripts(const std::map<std::string, std::string>& scripts, const std::string& outputFolder,
                 const std::set<std::string>& startupBundles = {"lua", "lua_logic"});

// Ships one resource bundle beside them: `plain` names it as callers do ("sample"), `assets` maps its file names
// to their bytes, `dependencies` are plain names of bundles shipped before. The manifest lists it after the others.
bool ShipResourceBundle(const std::string& outputFolder, const std::string& plain,
                        const std::map<std::string, std::string>& assets,
                        const std::vector<std::string>& dependencies = {});

// Reads every .lua file below a folder into the map PackScripts takes.
std::map<std::string, std::string> ReadScripts(const std::string& folder);

}  // namespace vossel::testing
