-- A random classic player for driver scripts: `local classic = drive.include("lib/classic.lua")`.
local board = drive.include("board.lua")
local score = board.SCORE
local HOLD = board.HOLD

-- Plays one turn of a random player: a legal move picked at random among all pieces and anchors that fit, or
-- the hold slot, or a wait. Answers whether a piece was placed.
local refused = 0  -- legal drops the game refused in this game
local function playTurn()
    local before = board.read()
    local moves = board.moves(before)
    if not before then
        drive.seconds(0.5)
        return false
    elseif #moves == 0 and not board.piece(HOLD) then
        board.toHold()  -- a piece that fits nowhere waits in the hold slot, and the tray is dealt again
        return false
    elseif #moves == 0 then
        drive.seconds(1)  -- no move left: the game's own check ends it
        return false
    end
    local m = moves[math.random(#moves)]
    local holdEmpty = m.slot ~= HOLD and not board.piece(HOLD)
    board.place(m.slot, m.piece, m.x, m.y)
    local after = board.read()
    -- A tall piece let go low on the right may fall into the empty hold slot beside the board instead.
    local held = function() return holdEmpty and board.piece(HOLD) ~= nil end
    -- A piece let go while a game still starts or the board settles goes back to its slot: again, later.
    for _ = 1, 2 do
        if board.ended() or not after or board.changed(before, after) or held() then
            break
        end
        drive.seconds(1.5)
        board.place(m.slot, m.piece, m.x, m.y)
        after = board.read()
    end
    if not (board.ended() or not after or board.changed(before, after) or held()) then
        refused = refused + 1
        print(string.format("refused: slot %d at %d,%d", m.slot, m.x, m.y))
        assert(refused <= 3, "legal drops keep being refused")
    end
    return true
end

-- Plays until the game ends; answers the number of pieces placed. A random player fills the board soon enough.
local function playToDeadEnd()
    local placed = 0
    refused = 0
    for _ = 1, 300 do
        if board.ended() then
            return placed
        end
        if playTurn() then
            placed = placed + 1
        end
    end
    error("the game never ended: " .. placed .. " pieces placed")
end

-- Waits for the result, checks its needle settles and its coins are paid, and starts the next game. A reward box
-- that the result opens on the way goes to onBox when given; otherwise it is tapped closed once its pieces land.
local function collect(onBox)
    drive.wait(function() return drive.visible("GameOverPop/node_score") end, 60)
    local result = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
    drive.wait(function() return result.canClick end, 60)
    local coins = drive.pref("PLAYERCOINNUM") or 0
    drive.tap("GameOverPop/btn_continue")
    assert((drive.pref("PLAYERCOINNUM") or 0) > coins, "the result paid nothing")
    drive.wait(function()
        return drive.visible("BoxBonusPop/node_items") or
                   (drive.visible("GamePanel/node_map") and not drive.visible("GameOverPop/node_score"))
    end, 60)
    if drive.visible("BoxBonusPop/node_items") then
        if onBox then
            onBox()
        else
            local box = drive.find("BoxBonusPop"):GetComponent(minigame_6.BoxBonusPop)
            drive.wait(function() return box.canClick end, 10)
            drive.tap("BoxBonusPop/img_bg")
        end
        drive.wait(function() return drive.visible("GamePanel/node_map") end, 60)
    end
    drive.seconds(2)
    assert(drive.text(score) == "0", "the new game kept the old score " .. tostring(drive.text(score)))
end

-- From the home screen into the classic game, resumed or new, once its board shows.
local function enter()
    drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
    drive.seconds(1)
    drive.tap("MainPanel/btn_classic")
    drive.wait(function() return drive.visible("GamePanel/node_map") end, 60)
end

return {
    LIFT = board.LIFT,
    FOLLOW = board.FOLLOW,
    score = score,
    gameEnded = board.ended,
    playTurn = playTurn,
    playToDeadEnd = playToDeadEnd,
    collect = collect,
    enter = enter,
}
