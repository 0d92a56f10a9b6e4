-- Prints the gestures of a short classic game for a real window of the same size to replay, one a line, in
-- pixels from the window's top left: "tap X Y" opens the game, "drag X1 Y1 X2 Y2" moves a tray piece so that
-- its first cube lands on a board cell (a piece that does not fit there goes back to its slot).
local CELL = 84              -- board cell pitch in canvas units
local LIFT = CELL * 2.2      -- a lifted piece rides this far above the finger...
local FOLLOW = 1.15          -- ...and follows it this much faster
local TARGETS = { { 4, 4 }, { 1, 6 }, { 6, 1 }, { 2, 2 }, { 5, 5 }, { 0, 3 }, { 3, 0 }, { 7, 4 }, { 4, 7 },
                  { 1, 1 }, { 6, 6 }, { 3, 5 } }

drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(2)  -- the entries pop in
local classic = drive.position("MainPanel/btn_classic")
print(string.format("tap %d %d", classic.x, classic.y))
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
drive.seconds(1.5)  -- the start wave

local board = drive.position("GamePanel/node_map")
for i, cell in ipairs(TARGETS) do
    local from = drive.position("GamePanel/node_bottom/node_block/pos_" .. ((i - 1) % 3 + 1))
    local target = { x = board.x - 3.5 * CELL + CELL * cell[1], y = board.y + 3.5 * CELL - CELL * cell[2] }
    local to = { x = from.x + (target.x - from.x) / FOLLOW, y = from.y + (target.y - from.y + LIFT) / FOLLOW }
    print(string.format("drag %d %d %d %d", from.x, from.y, to.x, to.y))
end
