#pragma once

#include <map>
#include <string>

namespace vossel::testing {

// Scripts whose launcher records every event in `events` as "name:arg,arg,...", a queue written as its file names
// ("[a b]", or "[N files]" past eight) and a file as "<name>"; it keeps the queues of "UpdateReady" and
// "OnResVerify" in `queues`, calls `hooks[name]` with an event's arguments, and sets `started` when it starts.
inline const std::map<std::string, std::string>& RecordingLauncher() {
    static const std::map<std::string, std::string> scripts = {
        {"Main.lua", "function Main() end\n"},
        {"Logic/Zunder.lua", R"(
Zunder = Zunder or {}
events, queues, hooks = {}, {}, {}
function Zunder.Start() started = true end
local function show(v)
    if type(v) == "userdata" and tostring(v) == "LiveList" then
        v = v:ToTable()
    end
    if type(v) == "table" then
        local names = {}
        for _, u in ipairs(v) do names[#names + 1] = u.FileName end
        return #names > 8 and ("[" .. #names .. " files]") or ("[" .. table.concat(names, " ") .. "]")
    elseif type(v) == "userdata" and v.FileName then
        return "<" .. v.FileName .. ">"
    end
    return tostring(v)
end
function Zunder.OnEvent(name, ...)
    local parts = {}
    for i = 1, select("#", ...) do parts[#parts + 1] = show((select(i, ...))) end
    events[#events + 1] = name .. ":" .. table.concat(parts, ",")
    if name == "UpdateReady" or name == "OnResVerify" then queues[#queues + 1] = select(name == "UpdateReady" and 1 or 2, ...) end
    if hooks[name] then hooks[name](...) end
end
)"},
        {"Logic/Game.lua", "Game = {}\nfunction Game.OnInitOK() end\n"},
    };
    return scripts;
}

}  // namespace vossel::testing
