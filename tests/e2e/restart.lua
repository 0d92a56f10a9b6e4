-- ClearCache(true) runs the launcher again in the running state, without Main.
local mains = 0
local main, start = Main, Zunder.Start
Main = function() mains = mains + 1; main() end

local logFile = Vossel.Util.DataPath:gsub("vossel/$", "") .. "logfile0.txt"
local function count(text)
    local n = 0
    for _ in Vossel.Util.GetFileText(logFile):gmatch(text) do n = n + 1 end
    return n
end
assert(count("Initialize OK!!!") == 1)

Vossel.LuaHelper.GetGameManager():ClearCache(true)
drive.wait(function() return count("Initialize OK!!!") == 2 end)
drive.wait(function() return Zunder.Start ~= start end)
drive.frames(10)
assert(mains == 0, "Main ran again")
assert(Vossel.Util.FileExists(Vossel.Util.HotDataPath .. "lua/lua_bundles.txt"), "the lists were not copied again")
print("restart ok")
