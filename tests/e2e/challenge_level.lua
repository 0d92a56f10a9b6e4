-- A fresh challenge level, named by LEVEL_CASE:
--   "gems":  a gem goal that no board cube holds: each of the three dealt pieces carries a gem, shown on its cell.
--   "score": a score level: a drop that clears nothing shows its "+N", and the points reach the score when the
--            text lands, 1.45 s later.
local case = os.getenv("LEVEL_CASE")
local LEVELS = { gems = "0_3_1##", score = "3_1000##" }
assert(LEVELS[case], "LEVEL_CASE is " .. tostring(case))
local B = drive.include("lib/board.lua")
local YEAR, MONTH = 2026, 3

B.openChallengeMap(YEAR, MONTH)
PlayerPrefs.SetString(string.format("DOWNLOAD_LEVELDATA_%d_%d_1", YEAR, MONTH), LEVELS[case])
drive.tap("NewChallengeLevelPanel/btn_enter")
drive.wait(function() return B.cells() ~= nil and B.piece(1) ~= nil end)

if case == "gems" then
    drive.seconds(0.5)
    for slot = 1, 3 do
        local holder = drive.find(B.slotPath(slot)).transform
        local gems = 0
        for i = 0, holder.childCount - 1 do
            local cell = holder:GetChild(i):GetComponent(minigame_6.CubeItem)
            local gem = cell.transform:Find("img_color/img_gem")
            if cell.GemIndex == 1 then
                assert(gem.gameObject.activeInHierarchy, "slot " .. slot .. ": the gem is not shown")
                gems = gems + 1
            end
        end
        assert(gems == 1, "slot " .. slot .. " carries " .. gems .. " gems")
    end
    print("challenge level ok")
    return
end

local SCORE = "GamePanel/node_challenge_top/node_score/node_fill/img_score/txt_score"
drive.seconds(4)  -- the target flies to the bar and the start wave plays
assert(drive.text(SCORE) == "0", "score " .. tostring(drive.text(SCORE)))
local function points()
    local layer = drive.find("GamePanel/node_recordPop").transform
    for i = 0, layer.childCount - 1 do
        local child = layer:GetChild(i)
        if child.gameObject.activeInHierarchy and child.gameObject.name:find("AddChallengeScore") then
            return child:Find("txt_score"):GetComponent(Text).text
        end
    end
end
assert(B.drop(1, 3, 3), "the piece went back to its slot")
drive.frames(12)
local shown = points()
assert(shown and shown:match("^%+%d+$"), "no floating points after a drop that cleared nothing: " .. tostring(shown))
drive.seconds(0.9)
assert(drive.text(SCORE) == "0", "the points landed before their text: " .. tostring(drive.text(SCORE)))
drive.seconds(1.2)
assert(drive.text(SCORE) == shown:sub(2), "the score reads " .. tostring(drive.text(SCORE)) .. ", not " .. shown)
print("challenge level ok")
