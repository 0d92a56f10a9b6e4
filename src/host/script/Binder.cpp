#include "host/script/Binder.h"

#include "host/core/Error.h"
#include "host/script/Class.h"
#include "host/script/Stack.h"
#include "host/script/Userdata.h"

#include <lua.hpp>

#include <new>
#include <unordered_map>

namespace host::script {

namespace {

// Registry keys (addresses of these are unique light userdata).
char kMetatables;   // ClassInfo* -> instance metatable
char kObjects;      // anchor -> box, weak values
char kClassTables;  // ClassInfo* -> class table

constexpr const char* kIndexMaker = R"(
local members, getters, setters, name = ...
local function index(self, key)
    local m = members[key]
    if m ~= nil then return m end
    local g = getters[key]
    if g ~= nil then return g(self) end
    local item = members.get_Item
    if item ~= nil and type(key) == "number" then return item(self, key) end
    error(name .. " has no member '" .. tostring(key) .. "'", 2)
end
local function newindex(self, key, value)
    local s = setters[key]
    if s ~= nil then return s(self, key, value) end
    local item = members.set_Item
    if item ~= nil and type(key) == "number" then return item(self, key, value) end
    error(name .. " has no writable member '" .. tostring(key) .. "'", 2)
end
return index, newindex
)";

// A class table: its static fields through their accessors; a read-only one refuses a write rather than being
// shadowed by it; other keys are the script's own.
constexpr const char* kStaticMaker = R"(
local getters, setters, name = ...
local function index(t, key)
    local g = getters[key]
    if g ~= nil then return g() end
    return nil
end
local function newindex(t, key, value)
    local s = setters[key]
    if s ~= nil then return s(t, key, value) end
    if getters[key] ~= nil then error(name .. "." .. tostring(key) .. " is read-only", 2) end
    rawset(t, key, value)
end
return index, newindex
)";

void PushRegistryTable(lua_State* L, void* key, const char* mode = nullptr) {
    lua_pushlightuserdata(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        if (mode) {
            lua_newtable(L);
            lua_pushstring(L, mode);
            lua_setfield(L, -2, "__mode");
            lua_setmetatable(L, -2);
        }
        lua_pushlightuserdata(L, key);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
}

// Objects that scripts made and own (an event object made by `New`), by anchor; each goes with its box.
std::unordered_map<const ObjectAnchor*, std::unique_ptr<Object>>& ScriptOwned() {
    static std::unordered_map<const ObjectAnchor*, std::unique_ptr<Object>> owned;
    return owned;
}

int CollectBox(lua_State* L) {
    if (Box* box = ToBox(L, 1)) {
        if (box->isObject) {
            ScriptOwned().erase(box->anchor().get());
            box->anchor().~shared_ptr();
        } else if (box->type->valueDestroy) {
            box->type->valueDestroy(box->value());
        }
        box->type = nullptr;
    }
    return 0;
}

int BoxToString(lua_State* L) {
    Box* box = ToBox(L, 1);
    if (!box || !box->type) {
        lua_pushstring(L, "?");
    } else if (box->isObject) {
        Object* object = box->anchor()->object;
        lua_pushstring(L, object ? fmt::format("{} ({})", object->name(), box->type->name()).c_str() : "null");
    } else {
        lua_pushstring(L, box->type->name().c_str());
    }
    return 1;
}

int BoxEquals(lua_State* L) {
    Box* a = ToBox(L, 1);
    Box* b = ToBox(L, 2);
    if (!a || !b) {
        lua_pushboolean(L, 0);
    } else if (a->isObject && b->isObject) {
        lua_pushboolean(L, a->anchor()->object == b->anchor()->object);
    } else {
        lua_pushboolean(L, a == b);
    }
    return 1;
}

// Picks the overload whose argument count and types fit.
int DispatchOverloads(lua_State* L) {
    const auto* method = static_cast<const MethodInfo*>(Upvalue(L));
    const int first = method->isStatic ? 1 : 2;
    const int top = lua_gettop(L);
    const int count = top - first + 1;
    for (const Overload& overload : method->overloads) {
        if (count >= overload.minArgs && count <= overload.maxArgs && overload.matches(L, first, count)) {
            return overload.invokeMatched(L, overload.data, top);
        }
    }
    // Count fits but types do not: let the first overload of that count report the bad argument.
    for (const Overload& overload : method->overloads) {
        if (count >= overload.minArgs && count <= overload.maxArgs) {
            return overload.invoke(L, overload.data, top);
        }
    }
    return luaL_error(L, "%s: no overload takes %d arguments", method->name.c_str(), count);
}

// A thunk's data rides in a full userdata (see Upvalue): the script engine hands its address back in fewer steps
// than a light one's.
void PushThunkData(lua_State* L, const void* data) {
    *static_cast<const void**>(lua_newuserdata(L, sizeof(const void*))) = data;
}

void PushMethod(lua_State* L, const MethodInfo& method, const ClassInfo& owner) {
    // Metamethods take what Lua hands them (a unary one gets its operand twice): they are not counted.
    if (method.overloads.size() == 1 && method.name.rfind("__", 0) != 0) {
        PushThunkData(L, method.overloads[0].data);
        lua_pushlightuserdata(L, const_cast<ClassInfo*>(&owner));
        lua_pushcclosure(L, method.overloads[0].callCounted, 2);
    } else if (method.overloads.size() == 1) {
        PushThunkData(L, method.overloads[0].data);
        lua_pushcclosure(L, method.overloads[0].call, 1);
    } else {
        PushThunkData(L, &method);
        lua_pushcclosure(L, DispatchOverloads, 1);
    }
}

void PushProperty(lua_State* L, ScriptThunk thunk, const void* data) {
    PushThunkData(L, data);
    lua_pushcclosure(L, thunk, 1);
}

// Finds or makes the table at a dotted path of globals ("Vossel.Util").
void PushPathTable(lua_State* L, const std::string& path) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        lua_getfield(L, -1, part.c_str());
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setfield(L, -3, part.c_str());
        }
        lua_remove(L, -2);
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
}

std::vector<const ClassInfo*> Lineage(const ClassInfo& type) {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = &type; c; c = c->base()) {
        chain.insert(chain.begin(), c);
    }
    return chain;
}

void BindClass(lua_State* L, const ClassInfo& type) {
    const int top = lua_gettop(L);
    // Instance members, flattened over the bases so that a look-up is one table access.
    lua_newtable(L);  // members
    lua_newtable(L);  // getters
    lua_newtable(L);  // setters
    const int members = top + 1, getters = top + 2, setters = top + 3;
    for (const ClassInfo* c : Lineage(type)) {
        for (const auto& method : c->methods()) {
            if (!method.isStatic && method.name.rfind("__", 0) != 0) {
                PushMethod(L, method, *c);
                lua_setfield(L, members, method.name.c_str());
            }
        }
        for (const auto& property : c->properties()) {
            if (property.isStatic) {
                continue;
            }
            if (property.get) {
                PushProperty(L, property.get, property.getData);
                lua_setfield(L, getters, property.name.c_str());
            }
            if (property.set) {
                PushProperty(L, property.set, property.setData);
                lua_setfield(L, setters, property.name.c_str());
            }
        }
    }
    // The instance metatable.
    PushRegistryTable(L, &kMetatables);
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&type));
    lua_newtable(L);
    const int meta = lua_gettop(L);
    luaL_loadstring(L, kIndexMaker);
    lua_pushvalue(L, members);
    lua_pushvalue(L, getters);
    lua_pushvalue(L, setters);
    lua_pushstring(L, type.name().c_str());
    lua_call(L, 4, 2);
    lua_setfield(L, meta, "__newindex");
    lua_setfield(L, meta, "__index");
    lua_pushcfunction(L, CollectBox);
    lua_setfield(L, meta, "__gc");
    lua_pushcfunction(L, BoxToString);
    lua_setfield(L, meta, "__tostring");
    lua_pushcfunction(L, BoxEquals);
    lua_setfield(L, meta, "__eq");
    for (const ClassInfo* c : Lineage(type)) {
        for (const auto& method : c->methods()) {
            if (method.name.rfind("__", 0) == 0) {
                PushMethod(L, method, *c);
                lua_setfield(L, meta, method.name.c_str());
            }
        }
    }
    lua_rawset(L, -3);  // metatables[type] = meta
    lua_pop(L, 1);

    // The class table: static members, the constructor and enumerators.
    PushPathTable(L, type.name());
    const int table = lua_gettop(L);
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&type));
    lua_setfield(L, table, "__class");
    lua_newtable(L);  // static getters
    lua_newtable(L);  // static setters
    for (const auto& method : type.methods()) {
        if (method.isStatic) {
            PushMethod(L, method, type);
            lua_setfield(L, table, method.name.c_str());
        }
    }
    if (const MethodInfo* constructor = type.constructor()) {
        PushMethod(L, *constructor, type);
        lua_setfield(L, table, "New");
    }
    for (const auto& [name, value] : type.enumValues()) {
        lua_pushnumber(L, static_cast<double>(value));
        lua_setfield(L, table, name.c_str());
    }
    for (const ClassInfo* c : Lineage(type)) {
        for (const auto& property : c->properties()) {
            if (!property.isStatic) {
                continue;
            }
            if (property.get) {
                PushProperty(L, property.get, property.getData);
                lua_setfield(L, table + 1, property.name.c_str());
            }
            if (property.set) {
                PushProperty(L, property.set, property.setData);
                lua_setfield(L, table + 2, property.name.c_str());
            }
        }
    }
    lua_newtable(L);  // the class table's metatable
    luaL_loadstring(L, kStaticMaker);
    lua_pushvalue(L, table + 1);
    lua_pushvalue(L, table + 2);
    lua_pushstring(L, type.name().c_str());
    lua_call(L, 3, 2);
    lua_setfield(L, -3, "__newindex");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, table);
    PushRegistryTable(L, &kClassTables);
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&type));
    lua_pushvalue(L, table);
    lua_rawset(L, -3);
    lua_settop(L, top);
}

int IsNullFunction(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        lua_pushboolean(L, 1);
    } else if (Box* box = ToBox(L, 1); box && box->isObject) {
        lua_pushboolean(L, box->anchor()->object == nullptr);
    } else {
        lua_pushboolean(L, 0);
    }
    return 1;
}

int TypeOfFunction(lua_State* L) {
    const ClassInfo* type = GetClassArg(L, 1);
    if (!type) {
        return luaL_error(L, "typeof: %s is not a class", luaL_typename(L, 1));
    }
    PushClass(L, *type);
    return 1;
}

// Full userdata only: other values have no address, light userdata has length 0, and a foreign userdata is
// too small or lacks the mark.
inline Box* BoxAt(lua_State* L, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    if (!box || lua_objlen(L, index) < offsetof(Box, payload)) {
        return nullptr;
    }
    return box->magic == Box::kMagic && box->type ? box : nullptr;
}

Box* NewBox(lua_State* L, const ClassInfo& type, size_t payload) {
    // An object of a class scripts do not see has the members of its nearest class they do; it keeps its own
    // class for the members it is handed to.
    const ClassInfo* visible = &type;
    while (!visible->scriptVisible() && visible->base()) {
        visible = visible->base();
    }
    auto* box = static_cast<Box*>(lua_newuserdata(L, offsetof(Box, payload) + payload));
    box->magic = Box::kMagic;
    box->type = &type;
    box->isObject = false;
    PushRegistryTable(L, &kMetatables);
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(visible));
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 2);
        Fail("class {} is not bound to scripts", type.name());
    }
    lua_setmetatable(L, -3);
    lua_pop(L, 1);
    return box;
}

}  // namespace

Box* ToBox(lua_State* L, int index) {
    return BoxAt(L, index);
}

void PushObject(lua_State* L, Object* object) {
    if (!object || !object->anchor()->object) {
        lua_pushnil(L);
        return;
    }
    ObjectAnchor* key = object->anchor().get();
    PushRegistryTable(L, &kObjects, "v");
    lua_pushlightuserdata(L, key);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    const ClassInfo& type = object->GetClass();
    Box* box = NewBox(L, type, sizeof(std::shared_ptr<ObjectAnchor>));
    box->isObject = true;
    new (box->payload) std::shared_ptr<ObjectAnchor>(object->anchor());
    lua_pushlightuserdata(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

namespace detail {
void PushOwnedObject(lua_State* L, std::unique_ptr<Object> object) {
    PushObject(L, object.get());
    const ObjectAnchor* anchor = object->anchor().get();
    ScriptOwned()[anchor] = std::move(object);
}
}  // namespace detail

Object* GetObject(lua_State* L, int index, const ClassInfo& expected) {
    if (Box* box = ToBox(L, index); box && box->isObject) {
        // Exactly the class the member belongs to is the first step; a subclass takes one more a level.
        for (const ClassInfo* c = box->type; c; c = c->base()) {
            if (c == &expected) {
                return box->anchor()->object;
            }
        }
    } else if (lua_isnoneornil(L, index)) {
        return nullptr;
    }
    throw ArgumentError{index, expected.name(), TypeNameAt(L, index)};
}

namespace {
[[noreturn]] void ThrowBadSelf(lua_State* L, const ClassInfo& expected, bool destroyed) {
    if (destroyed) {
        throw ArgumentError{1, expected.name(), "a destroyed object"};
    }
    if (lua_isnoneornil(L, 1)) {
        throw ArgumentError{1, expected.name(), "nil"};
    }
    ThrowWrongType(L, 1, expected.name());
}
}  // namespace

Object& SelfObject(lua_State* L, const ClassInfo& expected) {
    if (Box* box = BoxAt(L, 1); box && box->isObject) {
        // The member's own class is the first step; a subclass takes one more a level.
        for (const ClassInfo* c = box->type; c; c = c->base()) {
            if (c == &expected) {
                if (Object* object = box->anchor()->object) {
                    return *object;
                }
                ThrowBadSelf(L, expected, true);
            }
        }
    }
    ThrowBadSelf(L, expected, false);
}

bool IsObjectOf(lua_State* L, int index, const ClassInfo& expected) {
    if (lua_isnoneornil(L, index)) {
        return true;
    }
    Box* box = ToBox(L, index);
    return box && box->isObject && box->type->IsA(expected);
}

void PushValue(lua_State* L, const ClassInfo& type, const void* value) {
    Box* box = NewBox(L, type, type.valueSize());
    type.valueCopy(box->payload, value);
}

const void* GetValue(lua_State* L, int index, const ClassInfo& expected) {
    Box* box = ToBox(L, index);
    if (!box || box->isObject || !box->type->IsA(expected)) {
        throw ArgumentError{index, expected.name(), TypeNameAt(L, index)};
    }
    return box->payload;
}

bool IsValueOf(lua_State* L, int index, const ClassInfo& expected) {
    Box* box = ToBox(L, index);
    return box && !box->isObject && box->type->IsA(expected);
}

const ClassInfo* GetClassArg(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TSTRING) {
        // A name finds every class templates know, those scripts do not see included: a script can fetch such a
        // component by name to hand it to a member that takes it.
        return ClassRegistry::Instance().FindLoose(lua_tostring(L, index));
    }
    if (lua_type(L, index) == LUA_TTABLE) {
        lua_getfield(L, index, "__class");
        auto* type = static_cast<const ClassInfo*>(lua_touserdata(L, -1));
        lua_pop(L, 1);
        return type;
    }
    return nullptr;
}

void PushClass(lua_State* L, const ClassInfo& type) {
    PushRegistryTable(L, &kClassTables);
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&type));
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

void BindClasses(lua_State* L) {
    for (const ClassInfo* type : ClassRegistry::Instance().all()) {
        if (type->scriptVisible()) {
            BindClass(L, *type);
        }
    }
    lua_pushcfunction(L, IsNullFunction);
    lua_setglobal(L, "IsNull");
    lua_pushcfunction(L, TypeOfFunction);
    lua_setglobal(L, "typeof");
}

}  // namespace host::script
