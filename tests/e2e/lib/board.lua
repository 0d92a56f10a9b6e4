-- What driver scripts read of a game from its objects, and how a finger places a piece: the board's cells, the
-- tray and hold pieces, the moves that fit, and a drag that lands a piece on a chosen cell.
local board = {}

-- The canvas (750 x 1334 units) is fitted to the screen whole: pixels a canvas unit at this run's --size.
local screen = { width = Screen.width, height = Screen.height }
local PX = math.min(screen.width / 750, screen.height / 1334)

local UNITS = 84            -- board cell pitch in canvas units
local CELL = UNITS * PX     -- ...and in screen pixels
local ORIGIN = -3.5 * CELL  -- centre of board cell [0, 0] from the board's centre
local LIFT = CELL * 2.2     -- a lifted piece rides this far above the finger...
local FOLLOW = 1.15         -- ...and follows it this much faster

board.LIFT, board.FOLLOW, board.PX = LIFT, FOLLOW, PX
board.HOLD = 4  -- the hold slot, after the three tray slots
board.SCORE = "GamePanel/node_classic_top/txt_score"
board.CUBES = "GamePanel/node_map/node_cubes"

function board.slotPath(slot)
    if slot == board.HOLD then
        return "GamePanel/node_bottom/node_hold/pos_1/img_block"
    end
    return "GamePanel/node_bottom/node_block/pos_" .. slot .. "/img_block"
end

-- The board's cell components as cells[x][y], x to the right and y upwards; nothing while it is made.
function board.cells()
    local node = drive.find(board.CUBES)
    if not node or node.transform.childCount < 64 then
        return nil
    end
    local cells = {}
    for x = 0, 7 do
        cells[x] = {}
        for y = 0, 7 do
            cells[x][y] = node.transform:GetChild(x * 8 + y):GetComponent(minigame_6.CubeItem)
        end
    end
    return cells
end

function board.cell(x, y)
    return drive.find(board.CUBES).transform:GetChild(x * 8 + y):GetComponent(minigame_6.CubeItem)
end

-- The board as occupied[x][y], from the cells' own state; nothing while it is made.
function board.read()
    local cells = board.cells()
    if not cells then
        return nil
    end
    local occupied = {}
    for x = 0, 7 do
        occupied[x] = {}
        for y = 0, 7 do
            occupied[x][y] = not cells[x][y].IsEmpty
        end
    end
    return occupied
end

-- Whether a cell draws a cube: the cell, its colour image and that image's picture all show.
function board.drawn(cell)
    if not cell.gameObject.activeInHierarchy or cell.transform.localScale.x < 0.5 then
        return false
    end
    local colour = cell.transform:Find("img_color")
    if not colour or not colour.gameObject.activeInHierarchy or colour.localScale.x < 0.5 then
        return false
    end
    local image = colour:GetComponent(Image)
    return image.enabled and image.color.a > 0.5 and image.sprite ~= nil
end

-- The cells whose look differs from their state, as "x,y: why" lines: a cell draws a cube of its own colour
-- exactly when it is filled. Nothing while the board is made.
function board.mismatches()
    local cells = board.cells()
    if not cells then
        return nil
    end
    local wrong = {}
    for x = 0, 7 do
        for y = 0, 7 do
            local cell = cells[x][y]
            local boxed = cell.FireworkNum > 0 or cell.DrinkNum > 0  -- a box shows itself, not the cell
            local drawn, filled = board.drawn(cell), not cell.IsEmpty and not boxed
            local picture = drawn and cell.transform:Find("img_color"):GetComponent(Image).sprite.name or nil
            if drawn ~= filled then
                wrong[#wrong + 1] = string.format("%d,%d: %s", x, y, filled and "filled, drawn empty" or "empty, drawn")
            elseif filled and cell.GemIndex < 0 and not cell.HaveObstacle and picture ~= "block_" .. cell.ColorIndex then
                wrong[#wrong + 1] = string.format("%d,%d: colour %d drawn as %s", x, y, cell.ColorIndex, picture)
            end
        end
    end
    return wrong
end

-- The number of filled board cells.
function board.filledCount()
    local filled = 0
    for x = 0, 7 do
        for y = 0, 7 do
            filled = filled + (board.cell(x, y).IsEmpty and 0 or 1)
        end
    end
    return filled
end

-- From the home screen to the monthly map of year-month, once the level server has served its levels (the
-- offline origin here) and the map's own check of the server has had its time.
function board.openChallengeMap(year, month)
    drive.wait(function() return drive.visible("MainPanel/btn_challenge") end)
    drive.wait(function() return drive.pref(string.format("DOWNLOAD_LEVELDATA_%d_%d_100", year, month)) ~= nil end, 30)
    drive.seconds(1)
    drive.tap("MainPanel/btn_challenge")
    drive.wait(function() return drive.visible("NewChallengeLevelPanel/btn_enter") end)
    drive.seconds(3)
end

-- A check that notes its fault and lets the script go on, and the end that fails with every fault noted.
function board.checks()
    local faults = {}
    local function check(ok, message)
        if not ok then
            faults[#faults + 1] = message
        end
    end
    local function done()
        assert(#faults == 0, table.concat(faults, "; "))
    end
    return check, done
end

-- A tray piece's cells as whole offsets from its lower left, and its extent.
function board.piece(slot)
    local block = drive.find(board.slotPath(slot))
    if not block or not block.activeInHierarchy then
        return nil
    end
    local count = block.transform.childCount
    if count == 0 then
        return nil
    end
    local points, step = {}, nil
    for k = 0, count - 1 do
        local p = drive.position(board.slotPath(slot) .. "/" .. k)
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
    local origin = drive.position(board.slotPath(slot))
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

function board.fits(occupied, piece, ax, ay)
    for _, o in ipairs(piece.offsets) do
        local x, y = ax + o.x, ay + o.y
        if x > 7 or y > 7 or occupied[x][y] then
            return false
        end
    end
    return true
end

-- Every piece of the tray and the hold slot with every anchor where it fits.
function board.moves(occupied)
    local moves = {}
    for slot = 1, occupied and board.HOLD or 0 do
        local piece = board.piece(slot)
        if piece then
            for ax = 0, 7 - piece.width do
                for ay = 0, 7 - piece.height do
                    if board.fits(occupied, piece, ax, ay) then
                        moves[#moves + 1] = { slot = slot, piece = piece, x = ax, y = ay }
                    end
                end
            end
        end
    end
    return moves
end

-- A tray piece's cells as whole offsets from its cell "0", read from the cells' places in the piece.
function board.offsetsFromZero(slot)
    local block = drive.find(board.slotPath(slot))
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
        offsets[#offsets + 1] = { x = math.floor((p.x - first.x) / UNITS + 0.5), y = math.floor((p.y - first.y) / UNITS + 0.5) }
    end
    return offsets
end

-- The lines that offsets with their cell "0" on [cx, cy] complete and the board after them, or nil where they do
-- not fit.
function board.tryPlace(occupied, offsets, cx, cy)
    local after = {}
    for x = 0, 7 do
        after[x] = {}
        for y = 0, 7 do
            after[x][y] = occupied[x][y]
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

-- The nearest point to `p` that a finger can touch: the screen's edge is as far as it goes.
function board.onScreen(p)
    return { x = math.max(0, math.min(screen.width - 1, p.x)), y = math.max(0, math.min(screen.height - 1, p.y)) }
end

-- The finger's way from `from` to where a lifted piece's anchor lands on `target`.
local function aim(from, target)
    return { x = from.x + (target.x - from.x) / FOLLOW, y = from.y + (target.y - from.y + LIFT) / FOLLOW }
end

-- Drags the piece in `slot` so that its cell "0" lands on `want`, a point on the screen: the finger aims from the
-- lift's geometry, then corrects once by what it sees of the held piece before letting go. Answers where it let go.
local function dragCellZero(slot, from, to, want, settle)
    to = board.onScreen(to)
    drive.down(from.x, from.y)
    drive.frames(1)
    for i = 1, 10 do
        drive.move(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10)
        drive.frames(1)
    end
    drive.frames(settle)
    local held = drive.position(board.slotPath(slot) .. "/0")
    if held then
        to = board.onScreen({ x = to.x + (want.x - held.x) / FOLLOW, y = to.y + (want.y - held.y) / FOLLOW })
        drive.move(to.x, to.y)
        drive.frames(settle)
    end
    drive.up(to.x, to.y)
    return to
end

-- The centre of board cell [x, y] on the screen.
local function cellPoint(x, y)
    local map = drive.position("GamePanel/node_map")
    return { x = map.x + ORIGIN + CELL * x, y = map.y - (ORIGIN + CELL * y) }
end
board.cellPoint = cellPoint


-- Drags the piece in `slot` so that its lower left cell lands on board cell [ax, ay].
function board.place(slot, piece, ax, ay)
    local from = drive.position(board.slotPath(slot))
    local cell = cellPoint(ax, ay)
    local target = { x = cell.x - piece.lowerLeft.x, y = cell.y - piece.lowerLeft.y }
    -- Cell "0" of the piece is its first offset.
    local first = piece.offsets[1]
    local want = { x = cell.x + CELL * first.x, y = cell.y - CELL * first.y }
    dragCellZero(slot, from, aim(from, target), want, 30)
    drive.frames(1)
    drive.seconds(1.5)
end

-- Drags the first tray piece into the empty hold slot.
function board.toHold()
    for slot = 1, 3 do
        if board.piece(slot) then
            local from = drive.position(board.slotPath(slot))
            local to = aim(from, drive.position("GamePanel/node_bottom/node_hold"))
            drive.drag(from.x, from.y, to.x, to.y, 10)
            drive.seconds(1.5)
            return
        end
    end
end

-- Drags the tutorial piece so that its centre lands (dx, dy) canvas units from the board's centre.
function board.guided(dx, dy)
    local guide = "GamePanel/node_bottom/node_block/pos_guide/img_block"
    local from = drive.position(guide)
    local map = drive.position("GamePanel/node_map")
    local to = aim(from, { x = map.x + dx, y = map.y - dy })
    drive.drag(from.x, from.y, to.x, to.y)
    drive.seconds(2.5)
end

function board.changed(before, after)
    for x = 0, 7 do
        for y = 0, 7 do
            if before[x][y] ~= after[x][y] then
                return true
            end
        end
    end
    return false
end

function board.ended()
    return drive.visible("RevivePop/btn_buy") or drive.visible("GameOverPop/node_score")
end

-- Drags the piece in `slot` so that its cell "0" lands on board cell [x, y]; answers whether the piece left its
-- slot.
function board.drop(slot, x, y)
    local from = drive.position(board.slotPath(slot))
    local want = cellPoint(x, y)
    dragCellZero(slot, from, aim(from, want), want, 20)
    drive.frames(2)
    return drive.find(board.slotPath(slot) .. "/0") == nil
end

-- Ends the running game from the pause pop-up.
function board.endFromPause()
    drive.tap("GamePanel/btn_setting")
    drive.wait(function() return drive.visible("PausePop/btn_end") end)
    drive.seconds(0.5)
    drive.tap("PausePop/btn_end")
end

return board
