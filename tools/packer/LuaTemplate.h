#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace pack {

// Runs the shared helpers (in the order given), then a template source that returns its root node as a Lua
// table, and gives that table as JSON: a table with keys 1..n is a list (an empty table is an empty list),
// one with text keys an object; whole numbers stay whole. Refuses a source that fails or returns anything else.
nlohmann::json RunTemplate(const std::filesystem::path& source, const std::vector<std::filesystem::path>& helpers);

}  // namespace pack
