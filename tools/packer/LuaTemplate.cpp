/*
 * Runs Lua files in one fresh state and converts the table that the last of them returns to JSON.
 * The helpers run first and their results are dropped, so what they offer the template is what
 * they leave in the shared state, such as globals. ToJson and TableToJson call each other to walk
 * nested tables, passing along a path like `name.children[2]` that is used in error messages.
 */
#include "LuaTemplate.h"

#include "Output.h"
#include "PackError.h"

#include <lua.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace pack {

namespace {

using json = nlohmann::json;

// Lets unique_ptr close the state on each way out, including when Refuse throws.
struct StateCloser {
    void operator()(lua_State* L) const { lua_close(L); }
};

void RunFile(lua_State* L, const std::filesystem::path& path, int results) {
    const std::string code = ReadSource(path);
    const std::string chunk = "@" + path.string();
    if (luaL_loadbuffer(L, code.data(), code.size(), chunk.c_str()) != 0 || lua_pcall(L, 0, results, 0) != 0) {
        Refuse("{}", lua_tostring(L, -1));
    }
}

json ToJson(lua_State* L, int index, const std::string& where);

// A table is a list when it has as many keys as its length. `{1, 2, x = 3}` has length 2 but three
// keys, so it goes on as an object and is refused at its first numeric key. `index` must be
// absolute, because the walk pushes onto the stack.
bool IsList(lua_State* L, int index, size_t& length) {
    length = lua_objlen(L, index);
    size_t keys = 0;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // Only the value is popped; lua_next needs the key to find the next one.
        lua_pop(L, 1);
        ++keys;
    }
    return keys == length;
}

json TableToJson(lua_State* L, int index, const std::string& where) {
    size_t length = 0;
    if (IsList(L, index, length)) {
        json list = json::array();
        for (size_t i = 1; i <= length; ++i) {
            lua_rawgeti(L, index, static_cast<int>(i));
            list.push_back(ToJson(L, lua_gettop(L), fmt::format("{}[{}]", where, i)));
            lua_pop(L, 1);
        }
        return list;
    }
    json object = json::object();
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // The type is tested before lua_tostring, which would turn a numeric key into a string in
        // place and upset lua_next.
        if (lua_type(L, -2) != LUA_TSTRING) {
            Refuse("{}: a table mixes list items and named fields", where);
        }
        const std::string key = lua_tostring(L, -2);
        object[key] = ToJson(L, lua_gettop(L), where + "." + key);
        lua_pop(L, 1);
    }
    return object;
}

json ToJson(lua_State* L, int index, const std::string& where) {
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TSTRING:
            return std::string(lua_tostring(L, index));
        case LUA_TNUMBER: {
            const double value = lua_tonumber(L, index);
            constexpr double kWholeLimit = 9007199254740992.0;  // 2^53: every whole double below is exact
            // 3.0 is saved as 3 and 2.5 stays a double. Whole numbers at or beyond the limit stay
            // doubles too.
            if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < kWholeLimit) {
                return static_cast<int64_t>(value);
            }
            if (!std::isfinite(value)) {
                Refuse("{}: a number that is not finite", where);
            }
            return value;
        }
        case LUA_TTABLE:
            return TableToJson(L, index, where);
        default:
            Refuse("{}: a {} cannot be saved in a template", where, lua_typename(L, lua_type(L, index)));
    }
}

}  // namespace

json RunTemplate(const std::filesystem::path& source, const std::vector<std::filesystem::path>& helpers) {
    std::unique_ptr<lua_State, StateCloser> state(luaL_newstate());
    lua_State* L = state.get();
    luaL_openlibs(L);
    for (const auto& helper : helpers) {
        RunFile(L, helper, 0);
    }
    RunFile(L, source, 1);
    if (!lua_istable(L, -1)) {
        Refuse("{}: returns no table", source.string());
    }
    return ToJson(L, lua_gettop(L), source.stem().string());
}

}  // namespace pack
