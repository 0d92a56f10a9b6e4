/*
 * Pushes the table, wraps each pair in handles, then pops it.
 */
#include "host/script/TableEntries.h"

#include <lua.hpp>

namespace host::script {

std::vector<std::pair<Handle, Handle>> EntriesOf(const Table& table) {
    std::vector<std::pair<Handle, Handle>> entries;
    State* L = table.Push();
    if (!L) {
        return entries;
    }
    if (lua_istable(L, -1)) {
        // An absolute index, since entries pushed above the table shift -1.
        ForEach(L, lua_gettop(L), [&] { entries.emplace_back(Handle(L, -2), Handle(L, -1)); });
    }
    lua_pop(L, 1);
    return entries;
}

}  // namespace host::script
