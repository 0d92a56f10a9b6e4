-- A seeded monkey: it plays the puzzle's screens with a random mix of legal moves, taps on whatever a finger
-- could press, taps anywhere, half drags, back presses, minimising, leaving and re-entering the puzzle, and
-- changes of the device's date. It finds buttons by walking what is shown, so a new screen needs no change
-- here. It fails on a screen with no way forward, and when the board's cells, the score or the coins disagree
-- with what is shown; the driver fails it on any error line. MONKEY_SECONDS sets the game time it plays.
local board = drive.include("lib/board.lua")

local SEED = drive.seed() or 1
local PLAY_SECONDS = tonumber(os.getenv("MONKEY_SECONDS")) or 20
local TRACE = os.getenv("MONKEY_TRACE") == "1"  -- every action to the output, for a run that may crash
local NOTHING_TO_PRESS_SECONDS = 15  -- longer than any animation or dialogue runs without a button
local SAME_SCREEN_ACTIONS = 250      -- a random finger leaves any screen long before this
local SETTLE_SECONDS = 8             -- every count-up, fill, wave and game end plays within this
local PUZZLE_ID = 6
local HOME = "MainPanel/btn_classic"
local MAP = "GamePanel/node_map"
local GAME_COINS = "GamePanel/node_classic_top/node_coins/txt_count"
local HOME_COINS = "MainPanel/node_top/node_coins/txt_count"
-- Presses that end the process; the monkey plays on instead.
local NEVER = { "QuitPop/.*btn_end$" }

math.randomseed(SEED)
local started = Time.frameCount
local counts, screens = {}, {}

local function say(...)
    print(string.format("monkey %d @%d: %s", SEED, Time.frameCount - started, string.format(...)))
end

-- The last actions, told when the monkey fails.
local TRAIL = 16
local trail = {}

local function did(what)
    trail[#trail + 1] = string.format("@%d %s", Time.frameCount - started, what)
    if TRACE then
        print(trail[#trail])
    end
    if #trail > TRAIL then
        table.remove(trail, 1)
    end
end

local function fail(...)
    drive.shot(string.format("monkey-%d-failed.png", SEED))
    print("the last actions:\n  " .. table.concat(trail, "\n  "))
    error(string.format("monkey %d @%d: %s", SEED, Time.frameCount - started, string.format(...)), 2)
end

local function allowed(target)
    for _, pattern in ipairs(NEVER) do
        if target.path:find(pattern) then
            return false
        end
    end
    return true
end

-- The targets a finger may use now, of one kind ("click", "drag") or both.
local function targets(kind)
    local found = {}
    for _, t in ipairs(drive.targets()) do
        if allowed(t) and (not kind or t[kind]) then
            found[#found + 1] = t
        end
    end
    return found
end

-- The panel or pop-up names on a target's path, for the record of screens seen.
local function panelsOf(path)
    for name in path:gmatch("[%w_]+") do
        if name:find("Pop$") or name:find("Panel$") then
            screens[name] = true
        end
    end
end

local function digits(text)
    return text and text:match("^[%d,]+$") and text:gsub(",", "") or nil
end

local function game()
    local holder = GameObject.Find("Minigame6GameManager (Singleton)")
    return holder and holder:GetComponent(minigame_6.Minigame6GameManager)
end

-- What disagrees between the game's state and what is shown, as a text, or nil.
local function disagreement()
    if drive.visible(MAP) and not board.ended() then
        local cells = board.cells()
        for x = 0, 7 do
            for y = 0, cells and 7 or -1 do
                local cell = cells[x][y]
                local colour = cell.transform:Find("img_color")
                local shown = cell.gameObject.activeInHierarchy and colour ~= nil and colour.gameObject.activeInHierarchy
                    and colour:GetComponent(Image).color.a > 0.5 and colour.lossyScale.x > 0.5
                if shown == cell.IsEmpty then
                    return string.format("cell %d,%d is %s but %s", x, y, cell.IsEmpty and "empty" or "taken",
                                         shown and "shown" or "not shown")
                end
            end
        end
        local controller = game()
        local label = drive.visible(board.SCORE) and digits(drive.text(board.SCORE))
        if controller and label and tonumber(label) ~= controller.score then
            return string.format("the score is %d but shows %s", controller.score, label)
        end
    end
    local coins = drive.pref("PLAYERCOINNUM") or 0
    for _, path in ipairs({ HOME_COINS, GAME_COINS }) do
        local label = drive.visible(path) and digits(drive.text(path))
        if label and tonumber(label) ~= coins then
            return string.format("%s shows %s coins of %d", path, label, coins)
        end
    end
    return nil
end

-- A game that no piece can go on with must end: the game's own check shows the revive offer or the result.
local function deadEnd()
    if not drive.visible(MAP) or board.ended() then
        return nil
    end
    for _, t in ipairs(drive.targets()) do
        if t.path:find("/PopLayer/") then
            return nil  -- a pop-up over the game
        end
    end
    local occupied = board.read()
    local pieces = 0
    for slot = 1, occupied and board.HOLD or 0 do
        pieces = pieces + (board.piece(slot) and 1 or 0)
    end
    if pieces == 0 or #board.moves(occupied) > 0 or (pieces == 1 and not board.piece(board.HOLD)) then
        return nil  -- a move, or a piece that the hold slot takes
    end
    return string.format("no piece of %d fits and the game does not end", pieces)
end

-- A problem counts once it outlasts every animation that may stand between state and look.
local function check()
    for _, find in ipairs({ disagreement, deadEnd }) do
        local problem = find()
        local limit = Time.frameCount + SETTLE_SECONDS * 60
        while problem and Time.frameCount < limit do
            drive.seconds(0.25)
            problem = find()
        end
        if problem then
            fail("%s", problem)
        end
    end
end

local detail  -- what the last action aimed at, for the trail

local function tapAt(x, y)
    drive.down(x, y)
    drive.frames(math.random(1, 4))
    drive.up(x, y)
    drive.frames(1)
end

local function pick(list)
    return #list > 0 and list[math.random(#list)] or nil
end

-- The actions: each answers false when it has nothing to act on here.
local function legalMove()
    if not drive.visible(MAP) or board.ended() then
        return false
    end
    local guide = "GamePanel/node_bottom/node_block/pos_guide"
    if drive.visible(guide .. "/img_block") then
        -- The tutorial's piece: one of the steps' drops, or a turn with the rotate prop.
        local step = math.random(3)
        if step < 3 then
            board.guided(step == 1 and 0 or 42, 42)
        elseif drive.visible(guide .. "/img_prop") then
            local p = drive.position(guide .. "/img_block")
            tapAt(p.x, p.y)
            drive.seconds(1)
        elseif drive.visible("GamePanel/node_bottom/node_prop") then
            drive.tap("GamePanel/node_bottom/node_prop")
            drive.seconds(0.5)
        end
        return true
    end
    local moves = board.moves(board.read())
    if #moves == 0 then
        if board.read() and not board.piece(board.HOLD) then
            board.toHold()
            return true
        end
        return false
    end
    local m = pick(moves)
    detail = string.format("slot %d to %d,%d", m.slot, m.x, m.y)
    board.place(m.slot, m.piece, m.x, m.y)
    return true
end

local function tapTarget()
    local target = pick(targets("click"))
    if not target then
        return false
    end
    detail = target.path
    tapAt(target.x, target.y)
    drive.seconds(math.random() * 1.5)
    return true
end

local function tapAnywhere()
    tapAt(math.random(0, Screen.width - 1), math.random(0, Screen.height - 1))
    drive.seconds(math.random() * 0.5)
    return true
end

-- A press that starts a drag and lets go partway, or far from where it would fit.
local function halfDrag()
    local from = pick(targets("drag")) or { x = math.random(0, Screen.width - 1), y = math.random(0, Screen.height - 1) }
    local to = board.onScreen({ x = from.x + math.random(-300, 300), y = from.y + math.random(-500, 100) })
    local steps = math.random(2, 10)
    detail = string.format("%s to %d,%d", from.path or string.format("%d,%d", from.x, from.y), to.x, to.y)
    drive.down(from.x, from.y)
    drive.frames(1)
    for i = 1, steps do
        drive.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps)
        drive.frames(1)
    end
    drive.frames(math.random(0, 20))
    drive.up(to.x, to.y)
    drive.seconds(math.random() * 1.5)
    return true
end

local function back()
    drive.back()
    drive.seconds(math.random() * 1)
    return true
end

local function idle()
    drive.seconds(math.random() * 3)
    return true
end

local function minimise()
    drive.minimise(true)
    drive.seconds(math.random() * 3)
    drive.minimise(false)
    drive.frames(2)
    return true
end

-- Mostly forward by a day or a month, now and then back by a day.
local function changeDate()
    local days = pick({ 1, 1, 1, 2, 31, -1 })
    drive.shift_date(days * 86400)
    detail = days .. " days"
    return true
end

-- Leaves the puzzle's scene as the scripts do and starts it again: the home screen comes back.
local function reenter()
    GameBridge.Instance:ExitGame(PUZZLE_ID)
    drive.wait(function() return not drive.find(HOME) end, 30)
    drive.frames(math.random(1, 30))
    GameBridge.Instance:StartGame(PUZZLE_ID, Vossel.AppConst.UserId, "{}")
    drive.wait(function() return drive.visible(HOME) end, 60)
    return true
end

-- Two moods, each for a stretch of actions: a player who mostly places pieces, so that games reach their ends,
-- and a fidget who tries everything else.
local ACTIONS = {
    { "move", legalMove, player = 80, fidget = 15 },
    { "tap", tapTarget, player = 6, fidget = 30 },
    { "anywhere", tapAnywhere, player = 1, fidget = 10 },
    { "half drag", halfDrag, player = 3, fidget = 12 },
    { "back", back, player = 1, fidget = 9 },
    { "idle", idle, player = 5, fidget = 8 },
    { "minimise", minimise, player = 1, fidget = 5 },
    { "date", changeDate, player = 1, fidget = 5 },
    { "re-enter", reenter, player = 0, fidget = 3 },
}
local MOOD_ACTIONS = { 20, 80 }
local mood, moodLeft = "fidget", 0

local function act()
    if moodLeft == 0 then
        mood, moodLeft = pick({ "player", "fidget" }), math.random(MOOD_ACTIONS[1], MOOD_ACTIONS[2])
    end
    moodLeft = moodLeft - 1
    local total = 0
    for _, a in ipairs(ACTIONS) do
        total = total + a[mood]
    end
    local roll = math.random() * total
    for _, a in ipairs(ACTIONS) do
        roll = roll - a[mood]
        if roll <= 0 then
            local name = a[1]
            if not a[2]() then
                name = "tap"
                tapTarget()
            end
            counts[name] = (counts[name] or 0) + 1
            did(name .. (detail and " " .. detail or ""))
            detail = nil
            return
        end
    end
end

-- Something changed on screen: the set of targets, the cells or the score.
local function signature()
    local parts = {}
    for _, t in ipairs(drive.targets()) do
        parts[#parts + 1] = t.path
        panelsOf(t.path)
    end
    table.sort(parts)
    local cells = drive.visible(MAP) and board.read()
    for x = 0, cells and 7 or -1 do
        for y = 0, 7 do
            parts[#parts + 1] = cells[x][y] and "#" or "."
        end
    end
    parts[#parts + 1] = tostring(drive.text(board.SCORE))
    return table.concat(parts, "|")
end

drive.wait(function() return drive.visible(HOME) end, 60)
local lastTarget, sameSince, last = Time.frameCount, 0, nil
while Time.frameCount - started < PLAY_SECONDS * 60 do
    act()
    check()
    if #targets() > 0 then
        lastTarget = Time.frameCount
    elseif Time.frameCount - lastTarget > NOTHING_TO_PRESS_SECONDS * 60 then
        fail("nothing to press for %d s", NOTHING_TO_PRESS_SECONDS)
    end
    local now = signature()
    sameSince = now == last and sameSince + 1 or 0
    last = now
    if sameSince > SAME_SCREEN_ACTIONS then
        fail("the screen did not change in %d actions: %s", SAME_SCREEN_ACTIONS, now)
    end
end

local done, seen = {}, {}
for _, a in ipairs(ACTIONS) do
    done[#done + 1] = a[1] .. " " .. (counts[a[1]] or 0)
end
for name in pairs(screens) do
    seen[#seen + 1] = name
end
table.sort(seen)
say("%s; screens: %s; tutorial step %s", table.concat(done, ", "), table.concat(seen, ", "),
    tostring(drive.pref("GUIDE_STEP")))
print(string.format("monkey ok: seed %d, %d frames", SEED, Time.frameCount - started))
