-- With no settings changed, the current month's map: its countdown, its first level started from the play
-- button and won with a dragged piece, one banner, the result, and the map again with the won level lit.
local B = drive.include("lib/board.lua")
-- A known board for the level played: an empty board and a score of 1 to reach, so any piece wins.
local KNOWN_LEVEL = "3_1##"

local servedMonth = drive.include("lib/launcher.lua").servedMonth

-- The first tray piece dragged so that its cell "0" lands on board cell [x, y]; near the centre of the empty
-- board every piece fits.
local function dropFirstPiece(x, y)
    for s = 1, 3 do
        if drive.find(B.slotPath(s) .. "/0") then
            B.drop(s, x, y)
            return
        end
    end
    error("no piece in the tray")
end

-- Plays the level on the in-game bar: the goals fly in before the tray takes a piece, so a piece let go too early
-- goes back and is dropped again.
local won = function() return drive.visible("ChallengeGameOverPop/node_success") end
local function winLevel()
    drive.wait(function()
        return drive.visible("GamePanel/node_map") and drive.find("GamePanel/node_bottom/node_block/pos_1/img_block/0")
    end)
    for _ = 1, 5 do
        drive.seconds(1.5)
        dropFirstPiece(3, 4)
        drive.seconds(3)
        if won() then
            return
        end
    end
    error("the level was not won")
end

drive.wait(function() return drive.visible("MainPanel/btn_challenge") end)
local year, month
drive.wait(function()
    year, month = servedMonth()
    return year ~= nil
end, 30)
drive.seconds(1.5)
drive.tap("MainPanel/btn_challenge")
drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_enter") end)
-- The map's opening checks the level server's version list once; its answer is awaited before the first
-- level's text is replaced, so that nothing fetched later overwrites the known board.
drive.seconds(3)
PlayerPrefs.SetString(string.format("DOWNLOAD_LEVELDATA_%d_%d_1", year, month), KNOWN_LEVEL)
drive.wait(function() return drive.visible("NewChallengeLevelPanel/node_map/node_items/node_1") end)
assert(drive.visible("NewChallengeLevelPanel/node_gold/img_bg"), "the current month shows no countdown")
local countdown = drive.text("NewChallengeLevelPanel/txt_countdown")
assert(countdown:match("^%d+d %d+h$"), "the countdown reads " .. tostring(countdown))
assert(not drive.visible("NewChallengeLevelPanel/btn_enter/node_1/img_icon"), "the current month needs no video")
assert(not drive.visible("NewChallengeLevelPanel/node_map/node_items/node_2"), "a level not reached is shown")
drive.seconds(1)

drive.tap("NewChallengeLevelPanel/btn_enter")
winLevel()
assert(drive.pref(string.format("GETCURRENTLEVEL_%d_%d", year, month)) == 2, "the win did not store level 2")
local saved = drive.pref(string.format("MAPDATA_CHALLENGE_%d_%d", year, month))
assert(saved == nil or saved == "", "a won level left a run to resume")
drive.seconds(3)
assert(drive.visible("ChallengeGameOverPop/node_multiple/img_point"), "the current month's result has its needle")
drive.tap("ChallengeGameOverPop/btn_continue")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
drive.seconds(4)

-- Level 2 left from the pause pop-up: the map again, level 1 won and level 2 the current one; started again, it
-- resumes with the board it was left with.
local function boardText()
    local cells = drive.find("GamePanel/node_map/node_cubes").transform
    local text = {}
    for i = 0, cells.childCount - 1 do
        text[#text + 1] = cells:GetChild(i):GetComponent(minigame_6.CubeItem).IsEmpty and "." or "#"
    end
    return table.concat(text)
end
local left = boardText()
assert(left:find("#"), "level 2 has an empty board")
B.endFromPause()
drive.wait(function() return drive.visible("NewChallengeLevelPanel/node_map/node_items/node_2") end)
drive.seconds(1)
assert(drive.visible("NewChallengeLevelPanel/node_map/node_items/node_1"), "the won level is not lit")
assert(not drive.visible("NewChallengeLevelPanel/node_map/node_items/node_3"), "a level not reached is shown")
assert(drive.visible("NewChallengeLevelPanel/node_point"), "no marker over the current level")
drive.tap("NewChallengeLevelPanel/btn_enter")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
drive.seconds(4)
assert(boardText() == left, "level 2 did not resume as it was left")
B.endFromPause()
drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_enter") end)
drive.seconds(1)

-- A series in the month before: level 7 started from the map, 7, 8 and 9 won through the result's "next", and
-- the way back to the map pops the nodes of 8, 9 and 10 a tenth of a second apart. A past month's result has
-- no multiplier needle.
local function monthBefore(y, m)
    if m == 1 then
        return y - 1, 12
    end
    return y, m - 1
end
local function levelKey(y, m, level)
    return string.format("DOWNLOAD_LEVELDATA_%d_%d_%d", y, m, level)
end
-- Pages the map one month back and waits for that month's hundred levels; `levels` get the known board.
local function pageBack(y, m, levels)
    drive.tap("NewChallengeLevelPanel/node_gold/btn_pre")
    drive.wait(function() return drive.pref(levelKey(y, m, 100)) ~= nil end, 30)
    drive.seconds(1)
    for _, level in ipairs(levels) do
        PlayerPrefs.SetString(levelKey(y, m, level), KNOWN_LEVEL)
    end
end

local py, pm = monthBefore(year, month)
PlayerPrefs.SetInt(string.format("GETCURRENTLEVEL_%d_%d", py, pm), 7)
pageBack(py, pm, { 7, 8, 9 })
assert(not drive.visible("NewChallengeLevelPanel/node_gold/img_bg"), "a past month shows a countdown")
assert(drive.visible("NewChallengeLevelPanel/btn_enter/node_1/img_icon"), "a past month's start has no video mark")
drive.tap("NewChallengeLevelPanel/btn_enter")
for level = 7, 9 do
    winLevel()
    assert(not drive.visible("ChallengeGameOverPop/node_multiple"), "a past month's result has a needle")
    assert(drive.visible("ChallengeGameOverPop/node_preMonth"), "no past month's buttons on level " .. level)
    drive.seconds(3)
    if level < 9 then
        drive.tap("ChallengeGameOverPop/node_preMonth/btn_next")
    end
end
drive.tap("ChallengeGameOverPop/node_preMonth/btn_back")
local popped, frame = {}, 0
local function scaleOf(level)
    local node = drive.find("NewChallengeLevelPanel/node_map/MonthMap_2025_" .. pm .. "/node_items/node_" .. level)
    return node and node.transform.localScale.x or 0
end
while frame < 60 and not popped[10] do
    for level = 8, 10 do
        if not popped[level] and scaleOf(level) > 1.0 then
            popped[level] = frame
        end
    end
    drive.frames(1)
    frame = frame + 1
end
assert(popped[8] and popped[9] and popped[10], "the won levels did not pop")
for _, gap in ipairs({ popped[9] - popped[8], popped[10] - popped[9] }) do
    assert(gap >= 5 and gap <= 7, "the nodes popped " .. gap .. " frames apart")
end
assert(scaleOf(7) == 1, "the level the series began with popped")
print("wave", popped[8], popped[9], popped[10])

-- The last level of the month before that: winning it claims the month, and its badge shows in colour.
local oy, om = monthBefore(py, pm)
PlayerPrefs.SetInt(string.format("GETCURRENTLEVEL_%d_%d", oy, om), 100)
pageBack(oy, om, { 100 })
drive.tap("NewChallengeLevelPanel/btn_enter")
winLevel()
assert(drive.pref(string.format("BADGESTATE_%d_%d", oy, om)) == 1, "winning level 100 did not own the badge")
drive.seconds(3)
assert(not drive.visible("ChallengeGameOverPop/node_preMonth/btn_next"), "a finished month offers a next level")
drive.tap("ChallengeGameOverPop/node_preMonth/btn_back")
drive.wait(function() return drive.visible("NewChallengeLevelPanel/node_gold/txt_finish") end)
local badge = drive.find("NewChallengeLevelPanel/node_gold"):GetComponent(Image).sprite.name
assert(badge == "2025_" .. om, "the badge reads " .. tostring(badge))
assert(drive.visible("NewChallengeLevelPanel/img_light"), "the claimed badge has no glow")
assert(not drive.visible("NewChallengeLevelPanel/btn_enter"), "a finished month offers a level")
print("challenge ok", year, month, countdown)
