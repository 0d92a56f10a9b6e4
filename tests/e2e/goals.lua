-- Every kind of challenge goal played to its win with the finger, one level each: gems, ice, bubbles, fireworks,
-- drinks and a score. Each counter counts down as its items are cleared, each item flies from the board to its
-- counter, and a win shows one banner, then the result. Then a level left from the pause pop-up resumes exactly
-- as it was left, and once won it never resumes.
local B = drive.include("lib/board.lua")
local cell, readBoard, readPiece, tryPlace, drop = B.cell, B.read, B.offsetsFromZero, B.tryPlace, B.drop
local HOLD, FOLLOW, LIFT, slotPath = B.HOLD, B.FOLLOW, B.LIFT, B.slotPath
local COUNTERS = "GamePanel/node_challenge_top/node_layout"
local EFFECTS = "GamePanel/node_recordPop"
local BANNER = "GamePanel/node_complete"
local RESULT = "ChallengeGameOverPop/node_success"
local SCORE = "GamePanel/node_challenge_top/node_score/node_fill/img_score/txt_score"

-- The test boards: the bottom line full but for its three right cells, the top line full but for its three left
-- cells, and an item to collect in each, so that every clear of one of them counts one item. The open middle
-- takes the pieces that fit neither gap.
local BOTTOM, TOP = 0, 7
local ITEMS = { { 2, BOTTOM }, { 5, TOP } }
local function filled(x, y)
    return (y == BOTTOM and x <= 4) or (y == TOP and x >= 3)
end

-- A level text: its goals, and the items on the board as cell -> "gem", "ice", "bubble", "firework" or "drink".
local OBSTACLE = { ice = 0, firework = 1, drink = 2, bubble = 3 }
local function levelText(goals, items)
    local cubes, obstacles = {}, {}
    for y = 0, 7 do
        for x = 0, 7 do
            local item = items[x .. "," .. y]
            if filled(x, y) and item ~= "firework" and item ~= "drink" then
                cubes[#cubes + 1] = string.format("%d,%d_%d_%d", x, y, (x + y) % 8 + 1, item == "gem" and 1 or -1)
            end
            if item and OBSTACLE[item] then
                obstacles[#obstacles + 1] = string.format("%d,%d_%d", x, y, OBSTACLE[item])
            end
        end
    end
    return goals .. "#" .. table.concat(cubes, "=") .. "#" .. table.concat(obstacles, "=")
end
local function onItems(kind)
    local items = {}
    for _, at in ipairs(ITEMS) do
        items[at[1] .. "," .. at[2]] = kind
    end
    return items
end

local SCORE_TARGET = 30
local LEVELS = {
    { name = "gems", goals = "0_2_1", items = onItems("gem") },
    { name = "ice", goals = "4_2", items = onItems("ice") },
    { name = "bubbles", goals = "5_2", items = onItems("bubble") },
    { name = "fireworks", goals = "1_2", items = onItems("firework") },
    { name = "drinks", goals = "2_2", items = onItems("drink") },
    { name = "score", goals = "3_" .. SCORE_TARGET, items = {} },
}
-- The level left midway: three goals at once.
local MIXED = { goals = "0_2_1=4_2=2_2",
                items = { ["2,0"] = "gem", ["5,7"] = "gem", ["4,0"] = "ice", ["3,7"] = "ice", ["1,0"] = "drink",
                          ["6,7"] = "drink" } }
-- The level after it: a score out of reach of the few moves played before it is left; and the one after that.
local LONG_SCORE = "3_90"
local SHORT_SCORE = "3_1"

local YEAR, MONTH  -- the month the offline origin served
local LEFT_KEY = "E2E_GOALS_LEFT"  -- what the first run left, for the second to find
local WON_KEY = "E2E_GOALS_WON"    -- the second run closed the game on a won level

local function game()
    return drive.find("Minigame6GameManager (Singleton)"):GetComponent(minigame_6.Minigame6GameManager)
end

-- --- The board and the tray ---

-- Empty cells walled in on all four sides: few pieces will ever fill them.
local function holes(board)
    local count = 0
    local function full(x, y)
        return x < 0 or x > 7 or y < 0 or y > 7 or board[x][y]
    end
    for x = 0, 7 do
        for y = 0, 7 do
            if not board[x][y] and full(x - 1, y) and full(x + 1, y) and full(x, y - 1) and full(x, y + 1) then
                count = count + 1
            end
        end
    end
    return count
end

local function onLine(line, x, y)
    return line.x == x or line.y == y
end

-- How much a move is worth: items cleared above all, then gap cells of the item lines filled, then lines cleared;
-- cells that wall off a gap from above or below, and cells walled in, cost a little.
local function worth(after, offsets, cx, cy, items, lines)
    local value = -8 * holes(after)
    for _, line in ipairs(lines) do
        value = value + 30
        for _, at in ipairs(items) do
            if onLine(line, at[1], at[2]) then
                value = value + 1000
            end
        end
    end
    for _, o in ipairs(offsets) do
        local x, y = cx + o.x, cy + o.y
        if (y == BOTTOM and x >= 5) or (y == TOP and x <= 2) then
            value = value + 20
        elseif (x >= 5 and y <= 2) or (x <= 2 and y >= 5) then
            value = value - 3
        end
    end
    return value + math.random()
end

-- --- What the screen shows while a level is played ---

-- Everything seen frame by frame: the values the first counter showed in turn ("done" once it ticks), each
-- flying object's first and last place by its identity, the banner's showings and the frame the result opened.
local seen
local function watchLevel(flyer)
    seen = { counts = {}, flights = {}, banners = 0, frame = 0, flyer = flyer }
end

local function counterPath(i)
    local layout = drive.find(COUNTERS)
    if not layout or layout.transform.childCount <= i then
        return nil
    end
    return COUNTERS .. "/" .. layout.transform:GetChild(i).gameObject.name
end

local function shownCount(i)
    local path = counterPath(i or 0)
    if not path then
        return nil
    end
    local counter = drive.find(COUNTERS).transform:GetChild(i or 0)
    if counter:Find("spine_tick").gameObject.activeInHierarchy then
        return "done"
    end
    local number = counter:Find("txt_num")
    return number.gameObject.activeInHierarchy and number:GetComponent(Text).text or nil
end

local function observe()
    seen.frame = seen.frame + 1
    local count = shownCount(0)
    if count then
        seen.counterAt = drive.find(COUNTERS).transform:GetChild(0).position
    end
    if count and count ~= seen.counts[#seen.counts] and drive.visible("GamePanel/node_map") then
        seen.counts[#seen.counts + 1] = count
    end
    local effects = drive.find(EFFECTS)
    if effects then
        local t = effects.transform
        for i = 0, t.childCount - 1 do
            local child = t:GetChild(i)
            if child.gameObject.name == seen.flyer and child.gameObject.activeInHierarchy then
                local id = child.gameObject:GetInstanceID()
                local f = seen.flights[id] or { first = child.position, frames = 0 }
                f.last, f.frames = child.position, f.frames + 1
                seen.flights[id] = f
            end
        end
    end
    local banner = drive.visible(BANNER)
    if banner and not seen.bannerOn then
        seen.banners = seen.banners + 1
        seen.bannerFrame = seen.frame
    end
    seen.bannerOn = banner
    if drive.visible(SCORE) then
        seen.scoreShown = tonumber(drive.text(SCORE))
    end
    if drive.visible(RESULT) and not seen.resultFrame then
        seen.resultFrame = seen.frame
    end
end

local function pass(seconds)
    for _ = 1, math.floor(seconds * 60 + 0.5) do
        drive.frames(1)
        observe()
    end
end

local function waitFor(fn, seconds)
    drive.wait(function()
        observe()
        return fn()
    end, seconds)
end

local function distance(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2)
end

-- --- Playing ---

local function started()
    return drive.visible("GamePanel/node_map") and readBoard() ~= nil and
           (readPiece(1) ~= nil or readPiece(2) ~= nil or readPiece(3) ~= nil)
end

-- The items still on the board, by their cells.
local function itemsLeft(items)
    local left = {}
    for key, kind in pairs(items) do
        local x, y = key:match("(%d),(%d)")
        x, y = tonumber(x), tonumber(y)
        local c = cell(x, y)
        local present = (kind == "gem" and c.GemIndex >= 0) or (kind == "ice" and c.IceNum > 0) or
                        (kind == "bubble" and c.HaveBubble) or (kind == "firework" and c.FireworkNum > 0) or
                        (kind == "drink" and c.DrinkNum > 0)
        if present then
            left[#left + 1] = { x, y }
        end
    end
    return left
end

-- A piece that fits nowhere waits in the empty hold slot; answers false when the slot is taken.
local function toHold()
    if readPiece(HOLD) then
        return false
    end
    for slot = 1, 3 do
        if readPiece(slot) then
            local from = drive.position(slotPath(slot))
            local hold = drive.position("GamePanel/node_bottom/node_hold")
            drive.drag(from.x, from.y, from.x + (hold.x - from.x) / FOLLOW, from.y + (hold.y - from.y + LIFT) / FOLLOW, 10)
            return true
        end
    end
    return false
end

-- One move: the best drop of all pieces; answers false when nothing fits.
local function playMove(items)
    local board, left = readBoard(), itemsLeft(items)
    local best
    for slot = 1, HOLD do
        local offsets = readPiece(slot)
        if offsets then
            for cx = 0, 7 do
                for cy = 0, 7 do
                    local lines, after = tryPlace(board, offsets, cx, cy)
                    if lines then
                        local value = worth(after, offsets, cx, cy, left, lines)
                        if not best or value > best.value then
                            best = { slot = slot, x = cx, y = cy, value = value }
                        end
                    end
                end
            end
        end
    end
    if not best then
        return toHold()
    end
    print(string.format("move: slot %d to %d,%d worth %.1f", best.slot, best.x, best.y, best.value))
    if not drop(best.slot, best.x, best.y) then
        pass(1.5)  -- let go before the board took pieces: again
        drop(best.slot, best.x, best.y)
    end
    return true
end

local function won()
    return drive.visible(RESULT) or seen.banners > 0
end

-- Plays until `stop()` holds or the level is won.
local function play(items, stop)
    waitFor(started, 20)
    pass(1)
    for _ = 1, 40 do
        if won() or (stop and stop()) then
            return
        end
        if not playMove(items) then
            error("no piece fits the board")
        end
        pass(2.5)
        if not started() and not won() then
            waitFor(function() return started() or won() end, 10)
        end
    end
    error("the level was not won in 40 moves")
end

-- --- The checks of one won level ---

local function checkFlights(kind, target)
    local flights = 0
    for _, f in pairs(seen.flights) do
        flights = flights + 1
        assert(f.frames >= 10, kind .. ": a flyer lived " .. f.frames .. " frames")
        assert(distance(f.first, f.last) > 1, kind .. ": a flyer did not move")
        if target then
            assert(distance(f.last, target) < distance(f.first, target) / 4,
                   kind .. ": a flyer stopped short of its counter")
        end
    end
    return flights
end

local function checkWin(kind, level)
    waitFor(function() return drive.visible(RESULT) end, 10)
    pass(2)
    assert(seen.banners == 1, kind .. ": the banner showed " .. seen.banners .. " times")
    assert(seen.bannerFrame < seen.resultFrame, kind .. ": the result came before the banner")
    assert(not drive.visible(BANNER), kind .. ": the banner stayed over the result")
    assert(drive.pref(string.format("GETCURRENTLEVEL_%d_%d", YEAR, MONTH)) == level + 1,
           kind .. ": the win did not store the next level")
    local saved = drive.pref(string.format("MAPDATA_CHALLENGE_%d_%d", YEAR, MONTH))
    assert(saved == nil or saved == "", kind .. ": a won level left a run to resume")
end

local function playGoalLevel(level, plan)
    watchLevel("AddTarget")
    play(plan.items, nil)
    checkWin(plan.name, level)
    print(plan.name, table.concat(seen.counts, " > "))
    assert(table.concat(seen.counts, " ") == "2 1 done", plan.name .. ": the counter showed " ..
           table.concat(seen.counts, " "))
    -- A firework climbs to the goal bar's firework point and bursts there; the others land on their counter.
    local flights = checkFlights(plan.name, plan.name ~= "fireworks" and seen.counterAt or nil)
    if plan.name == "ice" then
        assert(flights == 0, "ice flew to its counter")  -- ice counts where it breaks
    else
        assert(flights == 2, plan.name .. ": " .. flights .. " flyers for two items")
    end
end

-- --- Leaving midway and coming back ---

-- All that a resumed level must bring back: every cell with its colour, gem and obstacles, what each counter
-- shows, a score level's score, and the pieces in the tray and the hold slot with their gems.
local function snapshot()
    local parts = {}
    for x = 0, 7 do
        for y = 0, 7 do
            local c = cell(x, y)
            parts[#parts + 1] = c.IsEmpty and "." or
                                string.format("%d%s%s%s%s%s", c.ColorIndex, c.GemIndex >= 0 and "g" .. c.GemIndex or "",
                                              c.IceNum > 0 and "i" or "", c.HaveBubble and "b" or "",
                                              c.FireworkNum > 0 and "f" .. c.FireworkNum or "",
                                              c.DrinkNum > 0 and "d" .. c.DrinkNum or "")
        end
    end
    local layout = drive.find(COUNTERS).transform
    for i = 0, layout.childCount - 1 do
        if layout:GetChild(i).gameObject.activeSelf then
            parts[#parts + 1] = "goal" .. i .. "=" .. tostring(shownCount(i))
        end
    end
    if drive.visible(SCORE) then
        -- only a score level shows, and keeps, its score
        parts[#parts + 1] = "score=" .. game().score .. "/" .. drive.text(SCORE)
    end
    for slot = 1, HOLD do
        local t = drive.find(slotPath(slot)).transform
        local piece = {}
        if t.childCount > 0 then
            local block = t.gameObject:GetComponent(minigame_6.DraggableBlock)
            piece[1] = block.CubeType .. "c" .. block.ColorIndex
            for k = 0, t.childCount - 1 do
                local gem = t:Find(tostring(k)):GetComponent(minigame_6.CubeItem).GemIndex
                piece[#piece + 1] = gem >= 0 and ("g" .. gem) or "-"
            end
        end
        parts[#parts + 1] = "[" .. table.concat(piece, " ") .. "]"
    end
    return table.concat(parts, " ")
end

local function leaveAndReturn()
    B.endFromPause()
    drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_enter") end)
    drive.seconds(1)
    assert(not drive.visible("GamePanel/node_map"), "the game stayed open after its end")
    drive.tap("NewChallengeLevelPanel/btn_enter")
    waitFor(started, 20)
    pass(4)  -- the goals fly in and the tray fills
end

-- --- The run ---

-- The level texts that the test boards replace, once the map's own download and version check are done.
local function setLevel(level, text)
    PlayerPrefs.SetString(string.format("DOWNLOAD_LEVELDATA_%d_%d_%d", YEAR, MONTH, level), text)
end
local function openMap()
    drive.wait(function() return drive.visible("MainPanel/btn_challenge") end)
    drive.wait(function()
        for year = 2025, 2040 do
            for month = 1, 12 do
                if drive.pref(string.format("DOWNLOAD_LEVELDATA_%d_%d_100", year, month)) then
                    YEAR, MONTH = year, month
                    return true
                end
            end
        end
        return false
    end, 30)
    drive.seconds(1.5)
    drive.tap("MainPanel/btn_challenge")
    drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_enter") end)
    drive.seconds(3)  -- the map's version check lands before the level texts are replaced
    for level, plan in ipairs(LEVELS) do
        setLevel(level, levelText(plan.goals, plan.items))
    end
    setLevel(#LEVELS + 1, levelText(MIXED.goals, MIXED.items))
    setLevel(#LEVELS + 2, levelText(LONG_SCORE, {}))
    setLevel(#LEVELS + 3, levelText(SHORT_SCORE, {}))
    drive.seconds(1)
end

-- A level as its own text lays it out, with nothing kept of the one before.
local function assertFresh(level)
    for x = 0, 7 do
        for y = 0, 7 do
            assert(cell(x, y).IsEmpty ~= filled(x, y), string.format("cell %d,%d is not level %d's own", x, y, level))
        end
    end
    assert(game().score == 0, "level " .. level .. " starts with a score of " .. game().score)
end

-- The third run: the second closed the game at the result of a win, which leaves nothing to resume; the map
-- starts the next level afresh.
if drive.pref(WON_KEY) then
    openMap()
    local next = #LEVELS + 3
    assert(drive.pref(string.format("GETCURRENTLEVEL_%d_%d", YEAR, MONTH)) == next, "the win was lost at the restart")
    watchLevel("AddChallengeScore")
    drive.tap("NewChallengeLevelPanel/btn_enter")
    waitFor(started, 20)
    pass(4)
    assertFresh(next)
    print("goals after ok")
    return
end

-- The second run in the same data folder: the score level the first one was closed on comes back exactly; won,
-- the game is closed at its result.
local stored = drive.pref(LEFT_KEY)
if stored then
    openMap()
    watchLevel("AddChallengeScore")
    drive.tap("NewChallengeLevelPanel/btn_enter")
    waitFor(started, 20)
    pass(4)
    local back = snapshot()
    print("back", back)
    assert(back == stored, "the score level did not resume after the restart:\n" .. stored .. "\n" .. back)
    play({}, nil)
    checkWin("score after the restart", #LEVELS + 2)
    PlayerPrefs.SetString(WON_KEY, "1")
    print("goals again ok")
    return
end

math.randomseed(5)
openMap()
drive.tap("NewChallengeLevelPanel/btn_enter")

for level, plan in ipairs(LEVELS) do
    if plan.name == "score" then
        watchLevel("AddChallengeScore")
        play({}, nil)
        checkWin("score", level)
        assert(game().score >= SCORE_TARGET, "the score level was won at " .. game().score)
        assert(seen.scoreShown == math.min(game().score, SCORE_TARGET),
               "the bar showed a score of " .. tostring(seen.scoreShown) .. " for " .. game().score)
        assert(checkFlights("score", nil) >= 1, "no points flew to the score")
        for _, f in pairs(seen.flights) do
            assert(f.last.y > f.first.y, "points flew away from the score")
        end
    else
        playGoalLevel(level, plan)
    end
    pass(3)
    drive.tap("ChallengeGameOverPop/btn_continue")
    waitFor(function() return drive.visible("GamePanel/node_map") and not drive.visible(RESULT) end, 20)
end

-- The mixed level: played until an item is counted, left, and found again as it was left.
local mixed = #LEVELS + 1
watchLevel("AddTarget")
local function goalsShown()
    return table.concat({ tostring(shownCount(0)), tostring(shownCount(1)), tostring(shownCount(2)) }, " ")
end
local first = nil
play(MIXED.items, function()
    first = first or goalsShown()
    return goalsShown() ~= first
end)
pass(3)
local left = snapshot()
print("left", left)
leaveAndReturn()
local back = snapshot()
assert(back == left, "the level did not resume as it was left:\n" .. left .. "\n" .. back)

-- Won after all, it leaves nothing to resume: the next level starts fresh on its own board.
watchLevel("AddTarget")
play(MIXED.items, nil)
checkWin("mixed", mixed)
pass(3)
drive.tap("ChallengeGameOverPop/btn_continue")
waitFor(function() return started() and not drive.visible(RESULT) end, 20)
pass(4)
assertFresh(mixed + 1)

-- A score level left with points on it comes back with the same points.
watchLevel("AddChallengeScore")
local moves = 0
play({}, function()
    moves = moves + 1
    return moves > 3
end)
pass(3)
left = snapshot()
assert(game().score > 0, "three moves scored nothing")
print("left", left)
leaveAndReturn()
back = snapshot()
assert(back == left, "the score level did not resume as it was left:\n" .. left .. "\n" .. back)

-- Left once more and closed: the next run of the game resumes it (see below).
PlayerPrefs.SetString(LEFT_KEY, snapshot())
print("goals ok")
