-- Memory and the number of live objects stay flat over many classic games, and over leaving and re-entering
-- the puzzle's scene. Each game places a few pieces and replays from the pause pop-up; every fourth one is
-- played to its end, past the revive offer, and collected from the result. Resident memory and the live objects are sampled at the
-- same point of each round, and the last rounds may not outgrow the warm-up by more than a small tolerance.
-- FLAT_GAMES and FLAT_ENTRIES set the rounds (200 and 50).
local board = drive.include("lib/board.lua")

local GAMES = tonumber(os.getenv("FLAT_GAMES")) or 200
local ENTRIES = tonumber(os.getenv("FLAT_ENTRIES")) or 50
local PUZZLE_ID = 6
local HOME = "MainPanel/btn_classic"
local OBJECT_TOLERANCE = 0.01          -- of the warm-up's live objects
local MEMORY_TOLERANCE = 0.05          -- of the warm-up's resident memory...
local MEMORY_SLACK = 8 * 1024 * 1024   -- ...or this, whichever is more
local TAIL = 5                         -- the last rounds, whose median is compared...
local WARM_UP = 12                     -- ...with the largest of the warm-up's second half (at least this long)
local FINISH_EVERY = 4
local MOST_PIECES = 1000               -- a random player's game ends long before this

math.randomseed(drive.seed() or 1)

local function newGameShown()
    return drive.visible("GamePanel/node_map") and drive.text(board.SCORE) == "0" and board.piece(1) ~= nil
end

local function play(pieces)
    for _ = 1, pieces do
        if board.ended() then
            return
        end
        local moves = board.moves(board.read())
        if #moves == 0 then
            if board.piece(board.HOLD) then
                return
            end
            board.toHold()
        else
            local m = moves[math.random(#moves)]
            board.place(m.slot, m.piece, m.x, m.y)
        end
    end
end

local function replay()
    drive.tap("GamePanel/btn_setting")
    drive.wait(function() return drive.visible("PausePop/btn_replay") end, 30)
    drive.seconds(0.5)
    drive.tap("PausePop/btn_replay")
end

-- To the dead end, past the revive offer, and "Collect" on the result, which starts the next game.
local function finish()
    for _ = 1, MOST_PIECES do
        if board.ended() then
            break
        end
        play(1)
        if not board.ended() and #board.moves(board.read()) == 0 then
            drive.seconds(1)
        end
    end
    if not drive.visible("GameOverPop/node_score") then
        drive.seconds(10)  -- the revive offer counts down first
    end
    if not drive.visible("GameOverPop/node_score") then
        drive.shot("flat-no-end.png")
        error("the game did not end: " .. #board.moves(board.read()) .. " moves, hold " ..
              tostring(board.piece(board.HOLD) ~= nil))
    end
    local result = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
    drive.wait(function() return result.canClick end, 60)
    drive.tap("GameOverPop/btn_continue")
    -- A result that fills a reward box opens it; the first box goes home, a later one on to the next game.
    drive.wait(function() return drive.visible("BoxBonusPop/node_items") or newGameShown() end, 60)
    if drive.visible("BoxBonusPop/node_items") then
        drive.wait(function() return drive.find("BoxBonusPop"):GetComponent(minigame_6.BoxBonusPop).canClick end, 10)
        drive.tap("BoxBonusPop/img_bg")
        drive.wait(function() return drive.visible(HOME) or newGameShown() end, 60)
        if drive.visible(HOME) then
            drive.seconds(1)
            drive.tap(HOME)
        end
    end
end

local function sample()
    collectgarbage()
    collectgarbage()
    return { memory = drive.memory(), objects = drive.objects() }
end

local function median(samples, from, to, field)
    local values = {}
    for i = from, to do
        values[#values + 1] = samples[i][field]
    end
    table.sort(values)
    return values[math.ceil(#values / 2)]
end

local function largest(samples, from, to, field)
    local most = 0
    for i = from, to do
        most = math.max(most, samples[i][field])
    end
    return most
end

-- Fails when the tail outgrows the warm-up; prints both either way.
local function judge(what, samples)
    local n = #samples
    local warm = math.min(n - 1, math.max(WARM_UP, math.floor(n / 4)))
    local tail = math.min(TAIL, n - warm)
    local from = math.ceil(warm / 2)
    local objects0, memory0 = largest(samples, from, warm, "objects"), largest(samples, from, warm, "memory")
    local objects1, memory1 = median(samples, n - tail + 1, n, "objects"), median(samples, n - tail + 1, n, "memory")
    print(string.format("flat %s: %d rounds, objects %d -> %d, resident %.1f MB -> %.1f MB", what, n, objects0,
                        objects1, memory0 / 1048576, memory1 / 1048576))
    assert(objects1 <= objects0 * (1 + OBJECT_TOLERANCE), what .. ": the live objects grew")
    -- Under the address sanitizer freed memory waits in quarantine, so only the live objects say anything there.
    if os.getenv("FLAT_OBJECTS_ONLY") ~= "1" then
        assert(memory1 <= memory0 + math.max(memory0 * MEMORY_TOLERANCE, MEMORY_SLACK), what .. ": memory grew")
    end
end

drive.wait(function() return drive.visible(HOME) end, 60)
-- The first finished game opens a reward box, so that the box's piece atlases are loaded within the warm-up and
-- do not pass for growth.
PlayerPrefs.SetInt("CURRENT_JIGSAW_PROGRESS", 1000000)
drive.seconds(2)
drive.tap(HOME)
drive.wait(newGameShown, 60)

local games = {}
for game = 1, GAMES do
    drive.seconds(1.5)
    games[#games + 1] = sample()
    if game % FINISH_EVERY == 0 then
        finish()
    else
        play(math.random(1, 6))
        if board.ended() then
            finish()
        else
            replay()
        end
    end
    drive.wait(newGameShown, 60)
end
judge("games", games)

drive.tap("GamePanel/btn_setting")
drive.wait(function() return drive.visible("PausePop/btn_end") end, 30)
drive.seconds(0.5)
drive.tap("PausePop/btn_end")
local entries = {}
for _ = 1, ENTRIES do
    drive.wait(function() return drive.visible(HOME) end, 60)
    drive.seconds(2)
    entries[#entries + 1] = sample()
    GameBridge.Instance:ExitGame(PUZZLE_ID)
    drive.wait(function() return not drive.find(HOME) end, 30)
    drive.frames(5)
    GameBridge.Instance:StartGame(PUZZLE_ID, Vossel.AppConst.UserId, "{}")
end
judge("re-entries", entries)
print("flat ok")
