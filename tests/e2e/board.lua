-- The board and the tray of the in-game bar as driver scripts read them, a piece dropped with the finger, and the
-- way out of a game.
local B = {}

local CELL = 84             -- board cell pitch in canvas units
local ORIGIN = -3.5 * CELL  -- centre of board cell [0, 0] from the board's centre
local LIFT = CELL * 2.2     -- a lifted piece rides this far above the finger...
local FOLLOW = 1.15         -- ...and follows it this much faster
local CELLS = "GamePanel/node_map/node_cubes"
B.LIFT, B.FOLLOW = LIFT, FOLLOW

function B.cell(x, y)
    return drive.find(CELLS).transform:GetChild(x * 8 + y):GetComponent(minigame_6.CubeItem)
end

-- occupied[x][y], x to the right and y upwards; nil while the board is being made.
function B.readBoard()
    if drive.find(CELLS).transform.childCount < 64 then
        return nil
    end
    local occupied = {}
    for x = 0, 7 do
        occupied[x] = {}
        for y = 0, 7 do
            occupied[x][y] = not B.cell(x, y).IsEmpty
        end
    end
    return occupied
end

B.HOLD = 4  -- the hold slot, after the three tray slots
function B.slotPath(slot)
    if slot == B.HOLD then
        return "GamePanel/node_bottom/node_hold/pos_1/img_block"
    end
    return "GamePanel/node_bottom/node_block/pos_" .. slot .. "/img_block"
end

-- A tray piece's cells as whole offsets from its cell "0", read from the cells' places in the piece.
function B.readPiece(slot)
    local block = drive.find(B.slotPath(slot))
    if not block or not block.activeInHierarchy or block.transform.childCount == 0 then
        return nil
    end
    local t = block.transform
    local named = t:Find("0")
    if not named then
        return nil
    end
    local first = named.localPosition
    local offsets = {}
    for k = 0, t.childCount - 1 do
        local p = t:GetChild(k).localPosition
        offsets[#offsets + 1] = { x = math.floor((p.x - first.x) / CELL + 0.5), y = math.floor((p.y - first.y) / CELL + 0.5) }
    end
    return offsets
end

-- The lines that a piece with its cell "0" on [cx, cy] completes, or nil where it does not fit.
function B.tryPlace(board, offsets, cx, cy)
    local after = {}
    for x = 0, 7 do
        after[x] = {}
        for y = 0, 7 do
            after[x][y] = board[x][y]
        end
    end
    for _, o in ipairs(offsets) do
        local x, y = cx + o.x, cy + o.y
        if x < 0 or x > 7 or y < 0 or y > 7 or after[x][y] then
            return nil
        end
        after[x][y] = true
    end
    local lines = {}
    for i = 0, 7 do
        local row, column = true, true
        for j = 0, 7 do
            row = row and after[i][j]
            column = column and after[j][i]
        end
        if row then
            lines[#lines + 1] = { x = i }
        end
        if column then
            lines[#lines + 1] = { y = i }
        end
    end
    for _, line in ipairs(lines) do
        for j = 0, 7 do
            after[line.x or j][line.y or j] = false
        end
    end
    return lines, after
end

-- Drags the piece in `slot` so that its cell "0" lands on board cell [x, y], correcting its aim once by what it
-- sees of the held piece; answers whether the piece left its slot.
function B.drop(slot, x, y)
    local from = drive.position(B.slotPath(slot))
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
    local held = drive.position(B.slotPath(slot) .. "/0")
    if held then
        to = { x = to.x + (want.x - held.x) / FOLLOW, y = to.y + (want.y - held.y) / FOLLOW }
        drive.move(to.x, to.y)
        drive.frames(20)
    end
    drive.up(to.x, to.y)
    drive.frames(2)
    return drive.find(B.slotPath(slot) .. "/0") == nil
end

-- Ends the running game from the pause pop-up.
function B.endFromPause()
    drive.tap("GamePanel/btn_setting")
    drive.wait(function() return drive.visible("PausePop/btn_end") end)
    drive.seconds(0.5)
    drive.tap("PausePop/btn_end")
end

return B
