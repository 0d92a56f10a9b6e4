-- Plays until the process is killed, or through one whole round: classic games to their end (a random player's
-- turns, leaving for the home screen through the pause pop-up every few pieces, which saves the game, and
-- collecting each result, which clears it), a challenge level left midway (its save) and a jigsaw piece dropped
-- on its board (its save). Each state of the stored games is printed as it goes to disk.
local stored = drive.include("stored.lua")
local classic = drive.include("../lib/classic.lua")
local pieces = drive.include("../jigsaw_pieces.lua")
local GAMES = 2           -- classic games played to their end in a round
local PIECES_A_VISIT = 3  -- placed before the game is left for the home screen
local MAX_TURNS = 400

print(stored.line())
stored.watch()
-- The same store plays the same game.
math.randomseed(7 + (drive.pref("CURRENTPLAYERSTEP_Classical") or 0) + (drive.pref("PLAYERCOINNUM") or 0))

-- Taps a button, waits until `shown` is visible (an object's path, or a function that says so), then lets the
-- screen settle for `settle` seconds.
local function go(button, shown, settle)
    drive.tap(button)
    drive.wait(type(shown) == "function" and shown or function() return drive.visible(shown) end, 60)
    drive.seconds(settle)
end

local function home()
    drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
    drive.seconds(1)
end

-- Out of a game through the pause pop-up, to the home screen or to the screen `back` waits for; false when the
-- pause does not open (the game has just ended under the finger).
local function leave(back)
    drive.tap("GamePanel/btn_setting")
    for _ = 1, 180 do
        if drive.visible("PausePop/btn_end") then
            drive.seconds(0.5)
            drive.tap("PausePop/btn_end")
            if back then
                back()
            else
                home()
            end
            return true
        end
        drive.frames(1)
    end
    return false
end

local function playClassic()
    local placed, ended = 0, 0
    classic.enter()
    for _ = 1, MAX_TURNS do
        if classic.gameEnded() then
            classic.collect()
            ended = ended + 1
            if ended == GAMES then
                break
            end
        elseif classic.playTurn() then
            placed = placed + 1
            if placed % PIECES_A_VISIT == 0 and not classic.gameEnded() and leave() then
                classic.enter()
            end
        end
    end
    assert(ended == GAMES, "ended " .. ended .. " games in " .. placed .. " pieces")
    assert(leave(), "the new game does not pause")
    return placed
end

-- The month's current level entered, a piece placed when none is yet, then left: the challenge save. The level is
-- never played further, so every round finds it unfinished.
local function playChallenge()
    -- The map opens once the month's level texts are stored.
    drive.wait(function() return drive.pref("DOWNLOAD_LEVELDATA_2026_3_100") ~= nil end, 30)
    go("MainPanel/btn_challenge", "NewChallengeLevelPanel/btn_enter", 3)
    go("NewChallengeLevelPanel/btn_enter",
       function() return drive.find("GamePanel/node_bottom/node_block/pos_1/img_block/0") end, 2)
    local board = drive.pref("MAPDATA_CHALLENGE_2026_3")
    if board == nil or board == "" then
        classic.playTurn()
    end
    assert(leave(function()
        drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_back") end, 60)
        go("NewChallengeLevelPanel/btn_back", "MainPanel/btn_classic", 1)
    end), "the challenge level does not pause")
end

-- A piece of the first picture dropped on its own place: the jigsaw save.
local function dropJigsawPiece()
    go("MainPanel/btn_jigsaw", "JigsawPanel/node_main", 1)
    go("JigsawPanel/item_jigsaw_1", "JigsawDetailPanel/node_jigsaw", 1)
    -- The picture is never finished: its last piece stays in the tray, so every round finds the same board.
    local item = pieces.firstInTray()
    local placedPieces = select(2, (drive.pref("SAVE_PLACED_PUZZLE_INFO_0") or ""):gsub(",", ""))
    if item and placedPieces < 5 then
        pieces.drop(item, "JigsawDetailPanel/node_jigsaw/JigsawItem1/pos_" .. (pieces.of(item) + 1))
    end
    go("JigsawDetailPanel/node_top/btn_back", "JigsawPanel/node_main", 0.5)
end

home()
print("phase classic")
local placed = playClassic()
print("phase challenge")
playChallenge()
print("phase jigsaw")
dropJigsawPiece()
drive.frames(2)
print("kill play ok: " .. placed .. " classic pieces")
