#pragma once

struct lua_State;

namespace host::script {

// Makes every described class reachable from scripts: class tables under their dotted names, instance
// metatables, the object cache and the helpers `typeof` and `IsNull`.
void BindClasses(lua_State* L);

}  // namespace host::script
