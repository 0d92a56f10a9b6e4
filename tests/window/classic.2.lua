-- A cold start after the quit: Classic resumes the kept game, and every cell shows what the saved board holds.
local record = drive.include("plan.lua")
local board = drive.include("../e2e/lib/board.lua")
drive.tap("MainPanel/btn_classic")
drive.wait(function() return board.read() and board.piece(3) end, 20)
drive.seconds(3)  -- the start wave, and its fake blocks gone
record.shot("resumed")
record.cells()
drive.seconds(0.5)
record.done()
