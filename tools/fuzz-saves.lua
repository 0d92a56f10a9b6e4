-- Saves of a played game as seeds for the save parsers (tools/fuzz): plays classic turns and a challenge level
-- midway, and writes each save the store holds afterwards into $VOSSEL_SEEDS, one text a line.
local classic = drive.include("../tests/e2e/lib/classic.lua")
local folder = assert(os.getenv("VOSSEL_SEEDS"), "no VOSSEL_SEEDS")
local MONTH = "_2026_3"

local function write(path, texts)
    local file = assert(io.open(folder .. "/" .. path, "wb"))
    file:write(table.concat(texts, "\n"))
    file:close()
end

local function pref(key)
    return tostring(drive.pref(key) or "")
end

-- Out of a game through the pause pop-up, to the screen that `shown` names.
local function leave(shown)
    drive.tap("GamePanel/btn_setting")
    drive.wait(function() return drive.visible("PausePop/btn_end") end)
    drive.seconds(0.5)
    drive.tap("PausePop/btn_end")
    drive.wait(function() return drive.visible(shown or "MainPanel/btn_classic") end)
    drive.seconds(1)
end

os.execute("mkdir -p '" .. folder .. "/classic_save' '" .. folder .. "/challenge_save'")
classic.enter()
local saves = 0
for turn = 1, 60 do
    if classic.gameEnded() then
        classic.collect()  -- and the next game starts
    elseif classic.playTurn() and turn % 6 == 0 and not classic.gameEnded() then
        leave()
        saves = saves + 1
        write("classic_save/played-" .. saves, { pref("MAPDATA_CLASSIC"), pref("BLOCKDATA_CLASSIC") })
        classic.enter()
    end
end
leave()

drive.wait(function() return drive.pref("DOWNLOAD_LEVELDATA_2026_3_100") ~= nil end, 30)
drive.tap("MainPanel/btn_challenge")
drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_enter") end)
drive.seconds(3)
drive.tap("NewChallengeLevelPanel/btn_enter")
drive.wait(function() return drive.find("GamePanel/node_bottom/node_block/pos_1/img_block/0") end)
drive.seconds(2)
classic.playTurn()
leave("NewChallengeLevelPanel/btn_back")
local texts = {}
for _, prefix in ipairs({ "GOALDATA_CHALLENGE", "MAPDATA_CHALLENGE", "BLOCKDATACHALLENGE", "OBSTACLE_ICE_CHALLENGE",
                          "OBSTACLE_BUBBLE_CHALLENGE", "OBSTACLE_FIREWORK_CHALLENGE", "OBSTACLE_DRINK_CHALLENGE" }) do
    texts[#texts + 1] = pref(prefix .. MONTH)
end
write("challenge_save/played", texts)
print("saves written: " .. saves .. " classic, 1 challenge")
