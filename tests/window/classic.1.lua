-- A saved classic game resumed from the home screen: a single cube completes the bottom row, the rotate prop turns
-- the bar upright and it is placed; then the game is kept from the pause pop-up and the quit question on the
-- home screen's back key ends the game, as a closed window does.
local record = drive.include("plan.lua")
local board = drive.include("../e2e/lib/board.lua")

drive.tap("MainPanel/btn_classic")
drive.wait(function() return board.read() and board.piece(1) and board.piece(3) end, 20)
drive.seconds(2)  -- the start wave
record.shot("resumed")
local cleared = false
for x = 0, 6 do
    assert(board.read()[x][0], "the saved bottom row is not on the board")
end
board.place(1, board.piece(1), 7, 0)
for x = 0, 7 do
    cleared = cleared or board.read()[x][0]
end
assert(not cleared, "the bottom row did not clear")

-- Turned upright, the bar goes into the first column above the cleared row.
record.shot("cleared")
drive.tap("GamePanel/node_bottom/node_prop")
drive.seconds(0.5)
local bar = drive.position(board.slotPath(2))
drive.down(bar.x, bar.y)
drive.frames(3)
drive.up(bar.x, bar.y)
drive.seconds(1)
record.shot("turned")
local upright = board.piece(2)
assert(upright and upright.width == 0 and upright.height == 1, "the bar did not turn upright")
board.place(2, upright, 0, 2)
assert(board.read()[0][2] and board.read()[0][3], "the upright bar is not on [0, 2] and [0, 3]")
assert(drive.pref("PropState_Rotate") == 0, "the turn spent no prop")

record.shot("placed")
board.endFromPause()
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(1)
record.shot("home")
drive.back()
drive.wait(function() return drive.visible("QuitPop/btn_end") end)
drive.seconds(0.6)
record.shot("quit")
drive.tap("QuitPop/btn_end")
record.exit()
record.done()
