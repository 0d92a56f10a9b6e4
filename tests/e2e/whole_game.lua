-- From an empty store, a person's first session: the home screen, the privacy notice, the three tutorial steps,
-- then classic games played with the finger to their dead ends. The first game ends on a new best, so it goes
-- straight to the result; a later, lower one gets the revive offer, which counts down unanswered. Every result
-- sweeps its needle and pays coins, and "Collect" starts a new game.
local B = drive.use("board.lua")
local CELL = 84          -- board cell pitch in canvas units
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

-- Drags the piece in `slot` so that its lower left cell lands on board cell [ax, ay]: its cell "0", the first
-- offset, is aimed at its own cell.
local function place(slot, piece, ax, ay)
    local first = piece.offsets[1]
    B.drop(slot, ax + first.x, ay + first.y)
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

-- Plays legal moves, each picked at random among all pieces and anchors that fit, until the game ends; answers
-- the number of pieces placed. A random player fills the board soon enough.
local function playToDeadEnd()
    local placed, refused = 0, 0
    for _ = 1, 300 do
        if gameEnded() then
            return placed
        end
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
        elseif #moves == 0 and not readPiece(HOLD) then
            toHold()  -- a piece that fits nowhere waits in the hold slot, and the tray is dealt again
        elseif #moves == 0 then
            drive.seconds(1)  -- no move left: the game's own check ends it
        else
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
            placed = placed + 1
        end
    end
    error("the game never ended: " .. placed .. " pieces placed")
end

-- Waits for the result, checks its needle settles and its coins are paid, and starts the next game.
local function collect()
    drive.wait(function() return drive.visible("GameOverPop/node_score") end, 60)
    local result = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
    drive.wait(function() return result.canClick end, 60)
    local coins = drive.pref("PLAYERCOINNUM") or 0
    drive.tap("GameOverPop/btn_continue")
    assert((drive.pref("PLAYERCOINNUM") or 0) > coins, "the result paid nothing")
    drive.wait(function() return drive.visible("GamePanel/node_map") and not drive.visible("GameOverPop/node_score") end,
               60)
    drive.seconds(2)
    assert(drive.text(score) == "0", "the new game kept the old score " .. tostring(drive.text(score)))
end

math.randomseed(7)

-- Home, privacy and the tutorial.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("PrivacyPop/btn_accept") end, 60)
drive.seconds(0.5)
drive.tap("PrivacyPop/btn_accept")
drive.seconds(1.5)
local guide = "GamePanel/node_bottom/node_block/pos_guide/img_block"
local function guided(dx, dy)
    local from = drive.position(guide)
    local board = drive.position("GamePanel/node_map")
    local target = { x = board.x + dx, y = board.y - dy }
    drive.drag(from.x, from.y, from.x + (target.x - from.x) / FOLLOW, from.y + (target.y - from.y + LIFT) / FOLLOW)
    drive.seconds(2.5)
end
guided(0, 42)
guided(42, 42)
drive.seconds(2)
drive.tap("GamePanel/node_bottom/node_prop")
drive.seconds(0.5)
local p = drive.position(guide)
drive.down(p.x, p.y)
drive.frames(3)
drive.up(p.x, p.y)
drive.seconds(1)
guided(0, 42)
drive.seconds(3)
assert(drive.pref("GUIDE_STEP") == 99, "the tutorial is not done")

-- Classic games to their dead ends, until one is offered a revive.
local offered = false
for game = 1, 8 do
    local placed = playToDeadEnd()
    assert(placed > 0, "game " .. game .. " placed nothing")
    print(string.format("game %d: %d pieces, score %s", game, placed, drive.text(score)))
    if drive.visible("RevivePop/btn_buy") then
        offered = true
        local left = tonumber(drive.text("RevivePop/txt_countdown"))
        assert(left and left >= 2 and left <= 5, "countdown " .. tostring(left))
        drive.seconds(1.05)
        assert(tonumber(drive.text("RevivePop/txt_countdown")) == left - 1, "the countdown stands still")
    end
    collect()
    if offered then
        break
    end
end
assert(offered, "no game below the best was offered a revive")
print("whole game ok")
