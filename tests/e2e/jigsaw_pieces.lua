-- What the jigsaw scripts share: dragging a piece onto a board slot, and reading which piece an item holds.
local pieces = {}
local FOLLOW = 1.15  -- a dragged piece follows the finger this much faster

-- Lets a piece go on a slot: the piece follows the finger faster and lifted (how much faster depends on the
-- screen), so the finger corrects by what it sees of the held piece, learning on the way how it follows.
function pieces.drop(item, slot)
    local from = drive.position(item)
    local want = drive.position(slot)
    drive.down(from.x, from.y)
    drive.frames(2)
    local to = { x = from.x + (want.x - from.x) / FOLLOW, y = from.y + (want.y - from.y) / FOLLOW }
    for i = 1, 10 do
        drive.move(from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10)
        drive.frames(1)
    end
    drive.frames(20)
    local held = drive.position(item)
    local gain = { x = FOLLOW, y = FOLLOW }
    for _ = 1, 6 do
        local last, was = { x = to.x, y = to.y }, held
        to = { x = to.x + (want.x - held.x) / gain.x, y = to.y + (want.y - held.y) / gain.y }
        drive.move(to.x, to.y)
        drive.frames(20)
        held = drive.position(item)
        for _, axis in ipairs({ "x", "y" }) do
            local moved = to[axis] - last[axis]
            local seen = (held[axis] - was[axis]) / (moved ~= 0 and moved or 1)
            if math.abs(moved) > 4 and seen > 0.5 and seen < 4 then
                gain[axis] = seen
            end
        end
    end
    drive.up(to.x, to.y)
    drive.seconds(0.6)
end

-- The piece an item of the board holds.
function pieces.of(item)
    return drive.find(item):GetComponent(minigame_6.DraggablePuzzle).PuzzleIndex
end

-- The leftmost piece still in the board's tray.
function pieces.firstInTray()
    for i = 1, 14 do
        if drive.visible("JigsawDetailPanel/content/item_" .. i) then
            return "JigsawDetailPanel/item_" .. i
        end
    end
end

return pieces
