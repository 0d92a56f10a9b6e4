-- A finger faster than the frames: it moves on within the frame it went down in, lifts within the frame of its
-- last move, or makes its whole way within one frame. A jigsaw piece still lands in the slot and a classic piece
-- on the cell where the finger lifts.
local board = drive.include("lib/board.lua")
local pieces = drive.include("jigsaw_pieces.lua")
local detail = "JigsawDetailPanel"
local STEPS = 6

-- How the finger's way falls into frames.
local GAITS = {
    { name = "keeps pace with the frames" },
    { name = "moves on in the frame it went down", withDown = true },
    { name = "lifts in the frame of its last move", withUp = true },
    { name = "makes its whole way in one frame", withUp = true, oneFrame = true },
}

-- Presses at `from`, walks to `to` in STEPS moves and lifts there, a frame apart but where the gait joins them.
local function stroke(from, to, gait)
    drive.down(from.x, from.y)
    if not gait.withDown then
        drive.frames(1)
    end
    for i = 1, STEPS do
        drive.move(from.x + (to.x - from.x) * i / STEPS, from.y + (to.y - from.y) * i / STEPS)
        if not gait.oneFrame and not (gait.withUp and i == STEPS) then
            drive.frames(1)
        end
    end
    if not gait.withUp then
        drive.frames(6)
    end
    drive.up(to.x, to.y)
end

-- Where the finger goes from `from` so that a piece lifted by `lift` (pixels) lands on `want`: the piece travels
-- FOLLOW times the finger's way.
local function aim(from, want, lift)
    local F = board.FOLLOW
    return { x = from.x + (want.x - from.x - lift.x) / F, y = from.y + (want.y - from.y - lift.y) / F }
end

-- Where a press lifts a tray piece to, from its place: measured once with a press let go where it began.
local function liftOf(item)
    local from = drive.position(item)
    drive.down(from.x, from.y)
    drive.frames(2)
    local lifted = drive.position(item)
    drive.up(from.x, from.y)
    drive.seconds(0.6)
    return { x = lifted.x - from.x, y = lifted.y - from.y }
end

local check, done = board.checks()
drive.wait(function() return drive.visible("MainPanel/btn_jigsaw") end, 60)
drive.seconds(2.5)
pieces.openFirst()
local lift = liftOf(pieces.firstInTray())
for _, gait in ipairs(GAITS) do
    local item = pieces.firstInTray()
    local piece = pieces.of(item)
    local from = drive.position(item)
    local want = drive.position(detail .. "/node_jigsaw/JigsawItem1/pos_" .. (piece + 1))
    stroke(from, aim(from, want, lift), gait)
    drive.seconds(0.6)
    local stored = drive.pref("SAVE_PLACED_PUZZLE_INFO_0") or ""
    check(stored:find(piece .. "_" .. piece .. ",", 1, true),
          string.format("jigsaw, a finger that %s: piece %d is not in its slot (%s)", gait.name, piece, stored))
end
drive.tap(detail .. "/node_top/btn_back")
drive.wait(function() return drive.visible("JigsawPanel/node_top/btn_back") end)
drive.seconds(0.5)
drive.tap("JigsawPanel/node_top/btn_back")

-- The move of the tray farthest up the board that completes no line, so that the finger's way is long and the
-- piece's cells stay filled to be seen; `turnable` asks for a piece that the rotate prop can turn.
local function quietMove(turnable)
    local before = board.read()
    local moves = board.moves(before)
    table.sort(moves, function(a, b) return a.y > b.y end)
    for _, m in ipairs(moves) do
        if m.slot <= 3 and (not turnable or m.piece.width ~= m.piece.height) then
            local offsets = {}
            for _, o in ipairs(m.piece.offsets) do
                offsets[#offsets + 1] = { x = o.x - m.piece.offsets[1].x, y = o.y - m.piece.offsets[1].y }
            end
            local lines = board.tryPlace(before, offsets, m.x + m.piece.offsets[1].x, m.y + m.piece.offsets[1].y)
            if lines and #lines == 0 then
                return m
            end
        end
    end
end

drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(0.5)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return board.read() and board.piece(1) and drive.visible(board.SCORE) end, 20)
drive.seconds(2)
-- In rotate mode a tap turns a piece and a drag moves it, however fast.
GAITS[#GAITS + 1] = { name = "makes its whole way in one frame in rotate mode", withUp = true, oneFrame = true,
                     turn = true }
for _, gait in ipairs(GAITS) do
    drive.wait(function() return board.piece(1) or board.piece(2) or board.piece(3) end)
    drive.seconds(0.5)
    if gait.turn then
        drive.tap("GamePanel/node_bottom/node_prop")
        drive.seconds(0.5)
    end
    local move = assert(quietMove(gait.turn), "no move that completes no line")
    assert(not gait.turn or drive.visible("GamePanel/node_bottom/node_block/pos_" .. move.slot .. "/img_prop"),
           "no rotate mark on the piece: rotate mode is off")
    local from = drive.position(board.slotPath(move.slot))
    local cell = board.cellPoint(move.x, move.y)
    local target = { x = cell.x - move.piece.lowerLeft.x, y = cell.y - move.piece.lowerLeft.y }
    stroke(from, aim(from, target, { x = 0, y = -board.LIFT }), gait)
    drive.seconds(1.5)
    local after, landed = board.read(), true
    for _, o in ipairs(move.piece.offsets) do
        landed = landed and after[move.x + o.x][move.y + o.y]
    end
    check(landed, string.format("classic, a finger that %s: the piece is not on [%d, %d]", gait.name, move.x, move.y))
end
done()
print("fast finger ok")
