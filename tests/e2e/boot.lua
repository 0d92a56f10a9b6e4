-- A fresh start: the managers in order, the lists copied, the launcher and the game started.
local names = { "LuaManager", "PanelManager", "SoundManager", "TimeManager", "NetworkManager", "ResourceManager",
                "GameManager" }
local object = drive.find("GameManager")
assert(object, "no GameManager object")
assert(Vossel.LuaHelper.GetLuaManager(), "no Lua manager")
assert(Vossel.LuaHelper.GetGameManager(), "no game manager")
assert(Vossel.LuaHelper.GetResManager(), "no resource manager")

for _, list in ipairs({ "lua/lua_bundles.txt", "lua/lua_bundles_lite.txt", "files_sloading.txt" }) do
    assert(Vossel.Util.FileExists(Vossel.Util.HotDataPath .. list), list .. " was not copied")
end

local logFile = Vossel.Util.DataPath:gsub("vossel/$", "") .. "logfile0.txt"
local log = Vossel.Util.GetFileText(logFile)
assert(log:find("Initialize OK!!!", 1, true), "the manifest line is missing")
assert(log:find("log file init 1", 1, true), "the log did not start fresh")
assert(drive.pref("LogCount") == 1, "LogCount is " .. tostring(drive.pref("LogCount")))

assert(drive.visible("UIRoot"))
assert(drive.find("GameManager/NoSuchChild") == nil)
local centre = drive.position("UIRoot")
assert(centre.x == 375 and centre.y == 667, "centre " .. centre.x .. "," .. centre.y)

drive.frames(3)
drive.seconds(0.5)
local t = Time.frameCount
drive.wait(function() return Time.frameCount >= t + 2 end)
print("boot ok")
