-- What the jigsaw scripts share: dragging a piece onto a board slot, and reading which piece an item holds.
local pieces = {}
local FOLLOW = 1.15  -- a dragged piece follows the finger this much faster

-- From the home screen to the board of the first picture, through the jigsaw list.
function pieces.openFirst()
    drive.tap("MainPanel/btn_jigsaw")
    drive.wait(function() return drive.visible("JigsawPanel/item_jigsaw_1") end)
    drive.seconds(1)
    drive.tap("JigsawPanel/item_jigsaw_1")
    drive.wait(function() return drive.visible("JigsawDetailPanel/node_jigsaw") end)
    drive.seconds(1)
end

-- Drags a piece onto a slot as a finger does, on the screen all the way: pressed, the piece lifts; then it
-- travels FOLLOW times the finger's way from where it lifted to. The finger aims by that, walks there in small
-- steps and corrects by what it sees of the held piece before letting go.
function pieces.drop(item, slot)
    local from = drive.position(item)
    local want = drive.position(slot)
    drive.down(from.x, from.y)
    drive.frames(2)
    local lifted = drive.position(item)
    local to = { x = from.x + (want.x - lifted.x) / FOLLOW, y = from.y + (want.y - lifted.y) / FOLLOW }
    for i = 1, 12 do
        drive.move(from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12)
        drive.frames(1)
    end
    drive.frames(5)
    for _ = 1, 2 do
        local held = drive.position(item)
        to = { x = to.x + (want.x - held.x) / FOLLOW, y = to.y + (want.y - held.y) / FOLLOW }
        drive.move(to.x, to.y)
        drive.frames(5)
    end
    drive.up(to.x, to.y)
    drive.seconds(0.6)
end

-- Presses a piece, moves the finger by `step` (pixels) and lets go where it is: the lifted piece must have moved
-- FOLLOW times as far, the same way, with no jump. Fails naming the axis that went wrong.
function pieces.follows(item, step, what)
    local from = drive.position(item)
    drive.down(from.x, from.y)
    drive.frames(2)
    local lifted = drive.position(item)
    assert(math.abs(lifted.x - from.x) < 2 and lifted.y < from.y, what .. ": the press did not lift the piece in place")
    for i = 1, 6 do
        drive.move(from.x + step.x * i / 6, from.y + step.y * i / 6)
        drive.frames(1)
    end
    drive.frames(5)
    local held = drive.position(item)
    drive.up(from.x + step.x, from.y + step.y)
    drive.seconds(0.6)
    for _, axis in ipairs({ "x", "y" }) do
        local moved, want = held[axis] - lifted[axis], step[axis] * FOLLOW
        assert(math.abs(moved - want) < math.abs(want) * 0.1 + 3,
               string.format("%s: the piece moved %.0f px along %s for a finger's %.0f", what, moved, axis, step[axis]))
    end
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
