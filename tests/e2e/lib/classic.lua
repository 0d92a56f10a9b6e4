-- A random classic player for driver scripts, with the board geometry it aims by:
-- `local classic = drive.include("lib/classic.lua")`.
local CELL = 84          -- board cell pitch in canvas units
local ORIGIN = -3.5 * CELL  -- centre of board cell [0, 0] from the board's centre
local LIFT = CELL * 2.2  -- a lifted piece rides this far above the finger...
local FOLLOW = 1.15      -- ...and follows it this much faster
local score = "GamePanel/node_classic_top/txt_score"
local cubes = "GamePanel/node_map/node_cubes"

local HOLD = 4  -- the hold slot, after the three tray slots

local function slotPath(slot)
    if slot == HOLD then
        return "GamePanel/node_bottom/node_hold/pos_1/img_block"
    end
    return "GamePanel/node_bottom/node_block/pos_" .. slot .. "/img_block"
end

-- The board as occupied[x][y], x to the right and y upwards, from the cells' own state; nothing while it is made.
local function readBoard()
    local cells = drive.find(cubes).transform
    if cells.childCount < 64 then
        return nil  -- the board is being made
    end
    local occupied = {}
    for x = 0, 7 do
        occupied[x] = {}
        for y = 0, 7 do
            local item = cells:GetChild(x * 8 + y):GetComponent(minigame_6.CubeItem)
            occupied[x][y] = not item.IsEmpty
        end
    end
    return occupied
end

-- A tray piece's cells as whole offsets from its lower left, and its extent.
local function readPiece(slot)
    local block = drive.find(slotPath(slot))
    if not block or not block.activeInHierarchy then
        return nil
    end
    local count = block.transform.childCount
    if count == 0 then
        return nil
    end
    local points, step = {}, nil
    for k = 0, count - 1 do
        local p = drive.position(slotPath(slot) .. "/" .. k)
        if not p then
            return nil
        end
        points[#points + 1] = { x = p.x, y = -p.y }
    end
    for i = 1, #points do
        for j = i + 1, #points do
            for _, d in ipairs({ math.abs(points[i].x - points[j].x), math.abs(points[i].y - points[j].y) }) do
                if d > 1 and (not step or d < step) then
                    step = d
                end
            end
        end
    end
    if not step and #points > 1 then
        return nil  -- a piece still being dealt has its cells on one spot
    end
    step = step or 1
    local minX, minY = math.huge, math.huge
    for _, p in ipairs(points) do
        minX, minY = math.min(minX, p.x), math.min(minY, p.y)
    end

    -- The lower left cell's place from the piece's origin, as it will be once lifted to board size.
    local origin = drive.position(slotPath(slot))
    local scale = #points > 1 and step / CELL or 1
    local lowerLeft = { x = (minX - origin.x) / scale, y = (-minY - origin.y) / scale }
    local offsets, width, height = {}, 0, 0
    for _, p in ipairs(points) do
        local o = { x = math.floor((p.x - minX) / step + 0.5), y = math.floor((p.y - minY) / step + 0.5) }
        width, height = math.max(width, o.x), math.max(height, o.y)
        offsets[#offsets + 1] = o
    end
    return { offsets = offsets, width = width, height = height, lowerLeft = lowerLeft }
end

local function fits(board, piece, ax, ay)
    for _, o in ipairs(piece.offsets) do
        local x, y = ax + o.x, ay + o.y
        if x > 7 or y > 7 or board[x][y] then
            return false
        end
    end
    return true
end

-- Drags the piece in `slot` so that its lower left cell lands on board cell [ax, ay]: the finger aims from the
-- lift's geometry, then corrects by what it sees of the held piece before letting go.
local function place(slot, piece, ax, ay)
    local from = drive.position(slotPath(slot))
    local board = drive.position("GamePanel/node_map")
    local cell = { x = board.x + ORIGIN + CELL * ax, y = board.y - (ORIGIN + CELL * ay) }
    local target = { x = cell.x - piece.lowerLeft.x, y = cell.y - piece.lowerLeft.y }
    local to = { x = from.x + (target.x - from.x) / FOLLOW, y = from.y + (target.y - from.y + LIFT) / FOLLOW }
    drive.down(from.x, from.y)
    drive.frames(1)
    for i = 1, 10 do
        drive.move(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10)
        drive.frames(1)
    end
    drive.frames(30)
    -- Cell "0" of the piece is its first offset.
    local first = piece.offsets[1]
    local want = { x = cell.x + CELL * first.x, y = cell.y - CELL * first.y }
    local held = drive.position(slotPath(slot) .. "/0")
    if held then
        to = { x = to.x + (want.x - held.x) / FOLLOW, y = to.y + (want.y - held.y) / FOLLOW }
        drive.move(to.x, to.y)
        drive.frames(30)
    end
    drive.up(to.x, to.y)
    drive.frames(1)
    drive.seconds(1.5)
end

-- Drags the first tray piece into the empty hold slot.
local function toHold()
    for slot = 1, 3 do
        if readPiece(slot) then
            local from = drive.position(slotPath(slot))
            local hold = drive.position("GamePanel/node_bottom/node_hold")
            local to = { x = from.x + (hold.x - from.x) / FOLLOW, y = from.y + (hold.y - from.y + LIFT) / FOLLOW }
            drive.drag(from.x, from.y, to.x, to.y, 10)
            drive.seconds(1.5)
            return
        end
    end
end

local function changed(before, after)
    for x = 0, 7 do
        for y = 0, 7 do
            if before[x][y] ~= after[x][y] then
                return true
            end
        end
    end
    return false
end

local function gameEnded()
    return drive.visible("RevivePop/btn_buy") or drive.visible("GameOverPop/node_score")
end

-- Plays one turn of a random player: a legal move picked at random among all pieces and anchors that fit, or
-- the hold slot, or a wait. Answers whether a piece was placed.
local refused = 0  -- legal drops the game refused in this game
local function playTurn()
    local board, moves = readBoard(), {}
    for slot = 1, board and HOLD or 0 do
        local piece = readPiece(slot)
        if piece then
            for ax = 0, 7 - piece.width do
                for ay = 0, 7 - piece.height do
                    if fits(board, piece, ax, ay) then
                        moves[#moves + 1] = { slot = slot, piece = piece, x = ax, y = ay }
                    end
                end
            end
        end
    end
    if not board then
        drive.seconds(0.5)
        return false
    elseif #moves == 0 and not readPiece(HOLD) then
        toHold()  -- a piece that fits nowhere waits in the hold slot, and the tray is dealt again
        return false
    elseif #moves == 0 then
        drive.seconds(1)  -- no move left: the game's own check ends it
        return false
    end
    local m = moves[math.random(#moves)]
    local holdEmpty = m.slot ~= HOLD and not readPiece(HOLD)
    place(m.slot, m.piece, m.x, m.y)
    local after = readBoard()
    -- A tall piece let go low on the right may fall into the empty hold slot beside the board instead.
    local held = function() return holdEmpty and readPiece(HOLD) ~= nil end
    -- A piece let go while a game still starts or the board settles goes back to its slot: again, later.
    for _ = 1, 2 do
        if gameEnded() or not after or changed(board, after) or held() then
            break
        end
        drive.seconds(1.5)
        place(m.slot, m.piece, m.x, m.y)
        after = readBoard()
    end
    if not (gameEnded() or not after or changed(board, after) or held()) then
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
        if gameEnded() then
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
    LIFT = LIFT,
    FOLLOW = FOLLOW,
    score = score,
    gameEnded = gameEnded,
    playTurn = playTurn,
    playToDeadEnd = playToDeadEnd,
    collect = collect,
    enter = enter,
}
