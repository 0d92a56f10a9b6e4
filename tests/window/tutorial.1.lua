-- A new player's first Classic press: the privacy notice, then the three tutorial steps played with the finger
-- (the third with the rotate prop's gift), handing over to a classic game.
local record = drive.include("plan.lua")
local board = drive.include("../e2e/lib/board.lua")
local guide = "GamePanel/node_bottom/node_block/pos_guide/img_block"

drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("PrivacyPop/btn_accept") end)
drive.seconds(0.6)
record.shot("privacy")
drive.tap("PrivacyPop/btn_accept")
drive.seconds(1.5)
record.shot("step1")
board.guided(0, 42)   -- step 1: the bar into the column's gap
record.shot("step2")
board.guided(42, 42)  -- step 2: the corner into the cross
drive.seconds(2)      -- the gift of three rotate props flies onto the button
assert(drive.pref("PropState_Rotate") == 3, "props " .. tostring(drive.pref("PropState_Rotate")))
record.shot("step3")
drive.tap("GamePanel/node_bottom/node_prop")  -- step 3: turn the piece, then place it
drive.seconds(0.5)
local p = drive.position(guide)
drive.down(p.x, p.y)
drive.frames(3)
drive.up(p.x, p.y)
drive.seconds(1)
record.shot("turned")
board.guided(0, 42)
drive.seconds(3)
assert(drive.pref("GUIDE_STEP") == 99, "the tutorial is not marked done")
record.done()
