-- A fresh install makes its player id at its first use: here a challenge level started again, whose trace
-- carries the id to the collector. The harness runs this twice: USER_IDS "differ" for two fresh installs,
-- "agree" for two runs of one seed. The first run leaves its id in USER_ID_FILE for the second.
local record = assert(os.getenv("USER_ID_FILE"), "no USER_ID_FILE")
local expected = assert(os.getenv("USER_IDS"), "no USER_IDS")
local launcher = drive.include("lib/launcher.lua")

drive.wait(function() return drive.visible("MainPanel/btn_challenge") end)
local year, month
drive.wait(function()
    year, month = launcher.servedMonth()
    return year ~= nil
end, 30)
assert(drive.pref("USER_ID") == nil, "a fresh install has an id before its first use")
-- The first level was tried once before: starting it again sends the try with the player's id.
PlayerPrefs.SetInt(string.format("GETCURRENTLEVELTRYCOUNT_%d_%d_1", year, month), 1)
drive.seconds(1.5)
drive.tap("MainPanel/btn_challenge")
drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_enter") end)
drive.seconds(3)
drive.tap("NewChallengeLevelPanel/btn_enter")
drive.wait(function() return drive.visible("GamePanel/node_map") end)

local id = drive.pref("USER_ID")
assert(id and id:match("^" .. ("%x"):rep(32) .. "$"), "the id is " .. tostring(id))
assert(id == id:lower() and id:sub(13, 13) == "4", "not a version 4 identifier in lowercase: " .. id)
launcher.awaitTrace("event:false_level_" .. year .. "_" .. month .. "_1_times, arg:.*%[user id, " .. id .. "%]")

local file = io.open(record, "r")
if file then
    local earlier = file:read("*a")
    file:close()
    local same = earlier == id
    assert(same == (expected == "agree"), "ids " .. earlier .. " and " .. id .. " should " .. expected)
else
    file = assert(io.open(record, "w"))
    file:write(id)
    file:close()
end
print("user id ok")
