-- The finger's drags at this run's --size: a jigsaw piece follows the finger from the tray (no jump, lifted and a
-- little ahead), every piece of the first picture reaches its own slot, right column too, and a classic piece
-- lands on the board cell it was aimed at. Every move stays on the screen (the driver refuses any other).
local pieces = drive.include("jigsaw_pieces.lua")
local board = drive.include("lib/board.lua")
local list, detail = "JigsawPanel", "JigsawDetailPanel"
local screen = { width = Screen.width, height = Screen.height }
local size = screen.width .. "x" .. screen.height

drive.wait(function() return drive.visible("MainPanel/btn_jigsaw") end, 60)
drive.seconds(2.5)
pieces.openFirst()

-- Pressed, the piece lifts; then each step of the finger moves it FOLLOW times as far, the same way.
pieces.follows(pieces.firstInTray(), { x = screen.width / 8, y = -screen.height / 8 }, size)

-- Every piece to its own slot, whichever column it lies in.
local placed = 0
while pieces.firstInTray() do
    local next = pieces.firstInTray()
    local piece = pieces.of(next)
    pieces.drop(next, detail .. "/node_jigsaw/JigsawItem1/pos_" .. (piece + 1))
    placed = placed + 1
    assert(placed <= 6, size .. ": a piece did not reach its slot")
    local stored = drive.pref("SAVE_PLACED_PUZZLE_INFO_0") or ""
    assert(stored:find(piece .. "_" .. piece .. ",", 1, true), size .. ": piece " .. piece .. " stored as " .. stored)
end
drive.wait(function() return (drive.pref("JIGSAW_COMPLETED_INDEX") or ""):find("0") ~= nil end, 3)
drive.wait(function() return drive.visible(detail .. "/btn_continue") end, 8)
drive.seconds(0.5)
drive.tap(detail .. "/btn_continue")
drive.wait(function() return drive.visible(list .. "/node_top/btn_back") end)
drive.seconds(0.5)
drive.tap(list .. "/node_top/btn_back")

-- A classic piece aimed at a cell lands there.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(0.5)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return board.read() and board.piece(1) and drive.visible(board.SCORE) end, 20)
drive.seconds(2)
local before = board.read()
local moves = board.moves(before)
assert(#moves > 0, size .. ": no move on a fresh board")
-- A move that completes no line, so that its cells stay filled to be seen.
local function completesLine(m)
    local filled = {}
    for x = 0, 7 do
        filled[x] = {}
        for y = 0, 7 do filled[x][y] = before[x][y] end
    end
    for _, o in ipairs(m.piece.offsets) do filled[m.x + o.x][m.y + o.y] = true end
    for i = 0, 7 do
        local row, column = true, true
        for j = 0, 7 do
            row, column = row and filled[i][j], column and filled[j][i]
        end
        if row or column then return true end
    end
    return false
end
local move
for i = #moves, 1, -1 do
    if not completesLine(moves[i]) then
        move = moves[i]
        break
    end
end
assert(move, size .. ": every move completes a line")
board.place(move.slot, move.piece, move.x, move.y)
local after = board.read()
for _, o in ipairs(move.piece.offsets) do
    assert(after[move.x + o.x][move.y + o.y], string.format("%s: cell [%d, %d] not filled", size, move.x + o.x,
                                                           move.y + o.y))
end
print("drag sizes " .. size .. " ok")
