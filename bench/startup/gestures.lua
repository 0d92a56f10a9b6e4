-- Prints a tour of every screen for a real window of the same size to replay, one step a line, in pixels from the
-- window's top left, and plays it headless to find each next point: "tap X Y", "drag X1 Y1 X2 Y2", "wait SECONDS"
-- (the time the screen needs before the next step) and "mark NAME" (a screen on show, where memory is read).
-- The stored game is set so that one drop clears a line and leaves no room for the rest of the tray, so that the
-- game ends at once on a new best; the box bar is past its target, so the result opens a reward box.
local CELL = 84              -- board cell pitch in canvas units
local LIFT = CELL * 2.2      -- a lifted piece rides this far above the finger...
local FOLLOW = 1.15          -- ...and follows it this much faster

local function wait(seconds)
    print(string.format("wait %.2f", seconds))
    drive.seconds(seconds)
end
local function waitFor(what)
    local frames = 0
    drive.wait(function()
        frames = frames + 1
        return what()
    end, 30)
    print(string.format("wait %.2f", frames / 60 + 0.5))
    drive.seconds(0.5)
end
local function shown(path)
    return function() return drive.visible(path) end
end
local function tap(path)
    local at = drive.position(path)
    print(string.format("tap %d %d", at.x, at.y))
    drive.tap(path)
end
local function drag(x1, y1, x2, y2)
    print(string.format("drag %d %d %d %d", x1, y1, x2, y2))
    drive.drag(x1, y1, x2, y2)
end
local function mark(name)
    print("mark " .. name)
end

-- Home.
waitFor(shown("MainPanel/btn_classic"))
wait(2)
mark("home")

-- A classic game: the single cell completes the bottom line, and nothing else fits after the clear.
tap("MainPanel/btn_classic")
waitFor(shown("GamePanel/node_map"))
wait(1.5)
local board = drive.position("GamePanel/node_map")
local from = drive.position("GamePanel/node_bottom/node_block/pos_1")
local target = { x = board.x - 3.5 * CELL + CELL * 3, y = board.y + 3.5 * CELL }
drag(from.x, from.y, from.x + (target.x - from.x) / FOLLOW, from.y + (target.y - from.y + LIFT) / FOLLOW)
mark("classic")
-- The game ends there: the result, and the box it fills.
waitFor(function()
    local pop = drive.find("GameOverPop")
    return pop and drive.visible("GameOverPop/node_score") and pop:GetComponent(minigame_6.GameOverPop).canClick
end)
mark("result")
tap("GameOverPop/btn_continue")
waitFor(function()
    local box = drive.find("BoxBonusPop")
    return box and box:GetComponent(minigame_6.BoxBonusPop).canClick
end)
mark("reward_box")
tap("BoxBonusPop/img_bg")
wait(2)
-- Leave the new game for home.
tap("GamePanel/btn_setting")
waitFor(shown("PausePop/btn_end"))
tap("PausePop/btn_end")
waitFor(shown("MainPanel/btn_jigsaw"))
wait(1)

-- The jigsaw collection and a picture.
tap("MainPanel/btn_jigsaw")
waitFor(shown("JigsawPanel/node_top/btn_back"))
wait(1)
mark("jigsaw_collection")
tap("JigsawPanel/item_jigsaw_1")
waitFor(shown("JigsawDetailPanel/node_top/btn_back"))
wait(1)
mark("jigsaw_picture")
tap("JigsawDetailPanel/node_top/btn_back")
waitFor(shown("JigsawPanel/node_top/btn_back"))
wait(0.5)
tap("JigsawPanel/node_top/btn_back")
waitFor(shown("MainPanel/btn_challenge"))
wait(1)

-- The challenge map: scrolled, then paged back across three months and forward again.
tap("MainPanel/btn_challenge")
waitFor(shown("NewChallengeLevelPanel/btn_enter"))
wait(1)
mark("challenge_map")
local function scroll()
    drag(375, 800, 375, 1200)
    wait(1)
    drag(375, 1200, 375, 800)
    wait(1)
end
scroll()
for _ = 1, 2 do
    tap("NewChallengeLevelPanel/node_gold/btn_pre")
    wait(1.5)
    scroll()
end
mark("challenge_map_third_month")
for _ = 1, 2 do
    tap("NewChallengeLevelPanel/node_gold/btn_next")
    wait(1.5)
end

-- A challenge level, left through the pause pop-up, which returns to the map.
tap("NewChallengeLevelPanel/btn_enter")
waitFor(shown("GamePanel/node_map"))
wait(2)
mark("challenge_level")
tap("GamePanel/btn_setting")
waitFor(shown("PausePop/btn_end"))
tap("PausePop/btn_end")
waitFor(shown("NewChallengeLevelPanel/node_top/btn_gold"))
wait(1)

-- The badges, and back home through the map.
tap("NewChallengeLevelPanel/node_top/btn_gold")
waitFor(shown("BadgePanel/node_top/btn_back"))
wait(1)
mark("badges")
tap("BadgePanel/node_top/btn_back")
waitFor(shown("NewChallengeLevelPanel/node_top/btn_back"))
wait(0.5)
tap("NewChallengeLevelPanel/node_top/btn_back")
waitFor(shown("MainPanel/node_top/btn_setting"))
wait(1)

-- The settings, and home again.
tap("MainPanel/node_top/btn_setting")
waitFor(shown("SettingPop/btn_close"))
wait(1)
mark("settings")
tap("SettingPop/btn_close")
waitFor(function() return not drive.visible("SettingPop/btn_close") end)
wait(3)
mark("home_again")
