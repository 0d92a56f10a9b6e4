#pragma once

struct lua_State;

namespace host::script {

// The "protobuf" module of the script state: messages described by descriptor sets (protoc's
// --descriptor_set_out), as Lua tables.
//   protobuf.load(bytes)             adds the set's files; answers true, or false and the reason
//   protobuf.encode(name, table)     the message's wire bytes
//   protobuf.decode(name, bytes)     the message as a table (absent fields left out)
int OpenProtobuf(lua_State* L);

}  // namespace host::script
