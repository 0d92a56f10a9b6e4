/*
 * Turns Lua tables into protobuf wire bytes and back, using reflection on message types that
 * become known only at run time. Load puts the files of a descriptor set into one pool, and Encode
 * and Decode look up their type there by name, so a type must be loaded before it is used.
 * Encoding goes down through Fill and SetValue, decoding through PushMessage and PushValue, and
 * each pair calls each other for nested messages. Bad input ends as a Lua error, except that Load
 * reports a set it cannot parse or build by answering false and a reason.
 */
#include "host/script/Protobuf.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <lua.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

namespace host::script {

namespace {

namespace pb = google::protobuf;

// Bounds the recursion of Fill. The outer message has depth 0, so 64 levels below it are accepted
// and the next one raises an error; a table that contains itself ends there too instead of using
// up the C stack.
constexpr int kMaxDepth = 64;

// One pool for the process: descriptor sets loaded by any script stay known.
struct Registry {
    // The order of the two members matters: the factory is built on the pool and is destroyed
    // before it.
    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory{&pool};
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Takes the full name with its package and without a leading dot. The result is never null, since
// luaL_error does not return, and it stays valid because the pool lives as long as the process.
const pb::Descriptor* FindType(lua_State* L, int index) {
    const char* name = luaL_checkstring(L, index);
    const pb::Descriptor* type = TheRegistry().pool.FindMessageTypeByName(name);
    if (!type) {
        luaL_error(L, "protobuf: unknown message type '%s'", name);
    }
    return type;
}

void Fill(lua_State* L, int table, pb::Message& message, int depth);

// The number at the top of the stack as a field's value. A whole-number field takes only a whole number its type
// can hold: anything else (a fraction, 0/0, 2^40 for 32 bits) is the script's error, not a silent wrap.
template <typename T>
T NumberFor(lua_State* L, const pb::FieldDescriptor* field) {
    // Text that reads as a number, such as "12", is accepted as well.
    const double n = luaL_checknumber(L, -1);
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(n);
    } else {
        // digits leaves out the sign bit: int32_t has 31, so the range is -2147483648 up to but
        // not including 2147483648, and uint32_t has 32, so it runs from 0 to below 4294967296.
        // The upper end is tested with < because 2^63 is exact as a double while the largest
        // int64_t is not.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double low = std::is_signed_v<T> ? -end : 0.0;
        // NaN fails the first comparison, as it equals nothing. Infinity equals its own floor but
        // fails a range test.
        if (!(n == std::floor(n) && n >= low && n < end)) {
            luaL_error(L, "protobuf: %s takes a whole number in its range, not %f", field->full_name().c_str(), n);
        }
        return static_cast<T>(n);
    }
}

// Sets one value (at the top of the stack) of a field; repeated fields add.
void SetValue(lua_State* L, pb::Message& message, const pb::FieldDescriptor* field, int depth) {
    const pb::Reflection* r = message.GetReflection();
    const bool repeated = field->is_repeated();
    switch (field->cpp_type()) {
// Each number type needs its own reflection call, and calling one that does not match the field's
// type is a fatal error in protobuf. The macro keeps type, setter and adder together in one row.
#define VOSSEL_PB_NUMBER(CPPTYPE, TYPE, SETTER, ADDER)                                   \
    case pb::FieldDescriptor::CPPTYPE: {                                                 \
        const auto value = NumberFor<TYPE>(L, field);                                    \
        repeated ? r->ADDER(&message, field, value) : r->SETTER(&message, field, value); \
        break;                                                                           \
    }
        VOSSEL_PB_NUMBER(CPPTYPE_INT32, int32_t, SetInt32, AddInt32)
        VOSSEL_PB_NUMBER(CPPTYPE_INT64, int64_t, SetInt64, AddInt64)
        VOSSEL_PB_NUMBER(CPPTYPE_UINT32, uint32_t, SetUInt32, AddUInt32)
        VOSSEL_PB_NUMBER(CPPTYPE_UINT64, uint64_t, SetUInt64, AddUInt64)
        VOSSEL_PB_NUMBER(CPPTYPE_DOUBLE, double, SetDouble, AddDouble)
        VOSSEL_PB_NUMBER(CPPTYPE_FLOAT, float, SetFloat, AddFloat)
#undef VOSSEL_PB_NUMBER
        case pb::FieldDescriptor::CPPTYPE_BOOL: {
            // Lua's own truth rule applies: only false and nil count as false, so 0 and "" set the
            // field to true.
            const bool value = lua_toboolean(L, -1) != 0;
            repeated ? r->AddBool(&message, field, value) : r->SetBool(&message, field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_STRING: {
            size_t length = 0;
            // Serves bytes fields as well as string fields, and the explicit length keeps embedded
            // zero bytes. A number is accepted and becomes text in its stack slot only; the
            // script's table keeps the number.
            const char* text = luaL_checklstring(L, -1, &length);
            std::string value(text, length);
            repeated ? r->AddString(&message, field, std::move(value))
                     : r->SetString(&message, field, std::move(value));
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_ENUM: {
            int number = 0;
            // The type is tested strictly, so the text "3" is looked up as a value name and not
            // taken as the number 3.
            if (lua_type(L, -1) == LUA_TSTRING) {
                const pb::EnumValueDescriptor* v = field->enum_type()->FindValueByName(lua_tostring(L, -1));
                if (!v) {
                    luaL_error(L, "protobuf: %s has no value '%s'", field->full_name().c_str(), lua_tostring(L, -1));
                }
                number = v->number();
            } else {
                number = NumberFor<int32_t>(L, field);
            }
            repeated ? r->AddEnumValue(&message, field, number) : r->SetEnumValue(&message, field, number);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
            luaL_checktype(L, -1, LUA_TTABLE);
            // The parent message owns the child, so it is not freed here.
            pb::Message* child = repeated ? r->AddMessage(&message, field, &TheRegistry().factory)
                                          : r->MutableMessage(&message, field, &TheRegistry().factory);
            // The child's table is on top, and lua_gettop turns that into a fixed index that stays
            // right while Fill pushes more values.
            Fill(L, lua_gettop(L), *child, depth + 1);
            break;
        }
    }
}

// table must be an absolute index, as values are pushed while it is in use. The loop goes over the
// fields of the type and not the keys of the table, so a key that the type does not have is
// ignored. If the table sets two members of a oneof, the one declared later wins.
void Fill(lua_State* L, int table, pb::Message& message, int depth) {
    if (depth > kMaxDepth) {
        luaL_error(L, "protobuf: the message nests too deeply");
    }
    const pb::Descriptor* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const pb::FieldDescriptor* field = type->field(i);
        lua_getfield(L, table, field->name().c_str());
        // nil leaves the field unset, whereas an explicit false or 0 is written.
        if (!lua_isnil(L, -1)) {
            if (field->is_repeated()) {
                // Map fields count as repeated too, so they are given as a list of entries, such
                // as {{key = "hp", value = 5}}.
                luaL_checktype(L, -1, LUA_TTABLE);
                const int list = lua_gettop(L);
                const int n = static_cast<int>(lua_objlen(L, list));
                for (int k = 1; k <= n; ++k) {
                    lua_rawgeti(L, list, k);
                    SetValue(L, message, field, depth);
                    lua_pop(L, 1);
                }
            } else {
                SetValue(L, message, field, depth);
            }
        }
        lua_pop(L, 1);
    }
}

void PushMessage(lua_State* L, const pb::Message& message);

// index selects an element of a repeated field; a negative one means that the field is singular.
// Exactly one value is pushed in every case handled here.
void PushValue(lua_State* L, const pb::Message& message, const pb::FieldDescriptor* field, int index) {
    const pb::Reflection* r = message.GetReflection();
    const bool repeated = index >= 0;
    switch (field->cpp_type()) {
#define VOSSEL_PB_GET(CPPTYPE, GETTER, REPEATED_GETTER)                                                \
    case pb::FieldDescriptor::CPPTYPE:                                                                 \
        lua_pushnumber(L, static_cast<lua_Number>(repeated ? r->REPEATED_GETTER(message, field, index) \
                                                           : r->GETTER(message, field)));              \
        break;
        VOSSEL_PB_GET(CPPTYPE_INT32, GetInt32, GetRepeatedInt32)
        VOSSEL_PB_GET(CPPTYPE_INT64, GetInt64, GetRepeatedInt64)
        VOSSEL_PB_GET(CPPTYPE_UINT32, GetUInt32, GetRepeatedUInt32)
        VOSSEL_PB_GET(CPPTYPE_UINT64, GetUInt64, GetRepeatedUInt64)
        VOSSEL_PB_GET(CPPTYPE_DOUBLE, GetDouble, GetRepeatedDouble)
        VOSSEL_PB_GET(CPPTYPE_FLOAT, GetFloat, GetRepeatedFloat)
        VOSSEL_PB_GET(CPPTYPE_ENUM, GetEnumValue, GetRepeatedEnumValue)
#undef VOSSEL_PB_GET
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            lua_pushboolean(L, repeated ? r->GetRepeatedBool(message, field, index) : r->GetBool(message, field));
            break;
        case pb::FieldDescriptor::CPPTYPE_STRING: {
            const std::string value =
                repeated ? r->GetRepeatedString(message, field, index) : r->GetString(message, field);
            lua_pushlstring(L, value.data(), value.size());
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            PushMessage(L, repeated ? r->GetRepeatedMessage(message, field, index)
                                    : r->GetMessage(message, field, &TheRegistry().factory));
            break;
    }
}

// Leaves one new table on the stack, keyed by field name.
void PushMessage(lua_State* L, const pb::Message& message) {
    lua_newtable(L);
    const pb::Reflection* r = message.GetReflection();
    const pb::Descriptor* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const pb::FieldDescriptor* field = type->field(i);
        // Tested before HasField, which protobuf does not allow on repeated fields. An empty list
        // is left out, so the script reads nil and not an empty table.
        if (field->is_repeated()) {
            const int n = r->FieldSize(message, field);
            if (n == 0) {
                continue;
            }
            lua_createtable(L, n, 0);
            for (int k = 0; k < n; ++k) {
                PushValue(L, message, field, k);
                // Protobuf counts elements from 0 and Lua from 1.
                lua_rawseti(L, -2, k + 1);
            }
        } else if (r->HasField(message, field) || !field->has_presence()) {
            PushValue(L, message, field, -1);
        } else {
            continue;
        }
        lua_setfield(L, -2, field->name().c_str());
    }
}

int Load(lua_State* L) {
    size_t length = 0;
    const char* bytes = luaL_checklstring(L, 1, &length);
    pb::FileDescriptorSet set;
    if (!set.ParseFromArray(bytes, static_cast<int>(length))) {
        lua_pushboolean(L, 0);
        lua_pushstring(L, "not a descriptor set");
        return 2;
    }
    // The files have to come with imports first, because BuildFile fails when a dependency is not
    // in the pool yet. If one fails, the files built before it stay.
    for (const auto& file : set.file()) {
        // Files are matched by name alone, so loading a changed file under a known name keeps the
        // first definition.
        if (TheRegistry().pool.FindFileByName(file.name())) {
            continue;
        }
        if (!TheRegistry().pool.BuildFile(file)) {
            lua_pushboolean(L, 0);
            lua_pushfstring(L, "cannot build %s", file.name().c_str());
            return 2;
        }
    }
    lua_pushboolean(L, 1);
    return 1;
}

int Encode(lua_State* L) {
    const pb::Descriptor* type = FindType(L, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    // The factory owns the prototype; New gives a separate empty message that belongs to this
    // function.
    std::unique_ptr<pb::Message> message(TheRegistry().factory.GetPrototype(type)->New());
    Fill(L, 2, *message, 0);
    const std::string bytes = message->SerializeAsString();
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int Decode(lua_State* L) {
    const pb::Descriptor* type = FindType(L, 1);
    size_t length = 0;
    const char* bytes = luaL_checklstring(L, 2, &length);
    std::unique_ptr<pb::Message> message(TheRegistry().factory.GetPrototype(type)->New());
    // Fails for malformed bytes and also when a proto2 required field is missing. Zero bytes are a
    // valid message with nothing set, provided that the type has no required fields.
    if (!message->ParseFromArray(bytes, static_cast<int>(length))) {
        return luaL_error(L, "protobuf: the bytes are not a %s", type->full_name().c_str());
    }
    PushMessage(L, *message);
    return 1;
}

}  // namespace

int OpenProtobuf(lua_State* L) {
    static const luaL_Reg kFunctions[] = {{"load", Load}, {"encode", Encode}, {"decode", Decode}, {nullptr, nullptr}};
    lua_newtable(L);
    // With a null library name the functions go into the table on top and no global is made;
    // LuaState::OpenModules files the table for require.
    luaL_register(L, nullptr, kFunctions);
    return 1;
}

}  // namespace host::script
