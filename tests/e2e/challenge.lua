-- With no settings changed, the current month's map: its countdown, its first level started from the play
-- button and won with a dragged piece, one banner, the result, and the map again with the won level lit.
local CELL = 84             -- board cell pitch in canvas units
local ORIGIN = -3.5 * CELL  -- centre of board cell [0, 0] from the board's centre
local LIFT = CELL * 2.2     -- a lifted piece rides this far above the finger...
local FOLLOW = 1.15         -- ...and follows it this much faster
-- A known board for the level played: an empty board and a score of 1 to reach, so any piece wins.
local KNOWN_LEVEL = "3_1##"

-- The month the offline origin has served: the one whose hundred level texts are stored.
local function servedMonth()
    for year = 2025, 2040 do
        for month = 1, 12 do
            if drive.pref(string.format("DOWNLOAD_LEVELDATA_%d_%d_100", year, month)) then
                return year, month
            end
        end
    end
end

-- The first tray piece dragged so that its cell "0" lands on board cell [x, y], correcting its aim once; near
-- the centre of the empty board every piece fits.
local function dropFirstPiece(x, y)
    local slot
    for s = 1, 3 do
        local path = "GamePanel/node_bottom/node_block/pos_" .. s .. "/img_block"
        if drive.find(path .. "/0") then
            slot = path
            break
        end
    end
    assert(slot, "no piece in the tray")
    local from = drive.position(slot)
    local board = drive.position("GamePanel/node_map")
    local want = { x = board.x + ORIGIN + CELL * x, y = board.y - (ORIGIN + CELL * y) }
    local to = { x = from.x + (want.x - from.x) / FOLLOW, y = from.y + (want.y - from.y + LIFT) / FOLLOW }
    drive.down(from.x, from.y)
    drive.frames(1)
    for i = 1, 10 do
        drive.move(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10)
        drive.frames(1)
    end
    drive.frames(20)
    local held = drive.position(slot .. "/0")
    to = { x = to.x + (want.x - held.x) / FOLLOW, y = to.y + (want.y - held.y) / FOLLOW }
    drive.move(to.x, to.y)
    drive.frames(20)
    drive.up(to.x, to.y)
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
drive.wait(function() return drive.visible("GamePanel/node_map") and drive.find("GamePanel/node_bottom/node_block/pos_1/img_block/0") end)
-- The level's goals fly in before the tray takes a piece: a piece let go before goes back, and is dropped again.
local won = function() return drive.visible("ChallengeGameOverPop/node_success") end
for _ = 1, 5 do
    drive.seconds(1.5)
    dropFirstPiece(3, 4)
    drive.seconds(3)
    if won() then
        break
    end
end
assert(won(), "the level was not won")
assert(drive.pref(string.format("GETCURRENTLEVEL_%d_%d", year, month)) == 2, "the win did not store level 2")
drive.seconds(3)
assert(drive.visible("ChallengeGameOverPop/node_multiple/img_point"), "the current month's result has its needle")
drive.tap("ChallengeGameOverPop/btn_continue")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
drive.seconds(4)

-- Level 2 left from the pause pop-up: the map again, level 1 won and level 2 the current one.
drive.tap("GamePanel/btn_setting")
drive.wait(function() return drive.visible("PausePop/btn_end") end)
drive.seconds(0.5)
drive.tap("PausePop/btn_end")
drive.wait(function() return drive.visible("NewChallengeLevelPanel/node_map/node_items/node_2") end)
drive.seconds(1)
assert(drive.visible("NewChallengeLevelPanel/node_map/node_items/node_1"), "the won level is not lit")
assert(not drive.visible("NewChallengeLevelPanel/node_map/node_items/node_3"), "a level not reached is shown")
assert(drive.visible("NewChallengeLevelPanel/node_point"), "no marker over the current level")
print("challenge ok", year, month, countdown)
