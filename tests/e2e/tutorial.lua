-- From an empty store the Classic button asks for the privacy notice, runs the three tutorial steps with the
-- finger, the rotate prop's gift included, and hands over to a classic game that keeps the tutorial's score.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
-- The first game asks to accept the privacy notice.
drive.wait(function() return drive.visible("PrivacyPop/btn_accept") end)
drive.seconds(0.5)
drive.tap("PrivacyPop/btn_accept")
drive.seconds(1.5)
local guide = "GamePanel/node_bottom/node_block/pos_guide/img_block"
local score = "GamePanel/node_classic_top/txt_score"

-- Drags the tutorial piece so that its centre lands (dx, dy) canvas units from the board's centre.
local function drag(dx, dy)
    local from = drive.position(guide)
    local board = drive.position("GamePanel/node_map")
    local target = { x = board.x + dx, y = board.y - dy }
    local to = { x = from.x + (target.x - from.x) / 1.15, y = from.y + (target.y - from.y + 84 * 2.2) / 1.15 }
    drive.drag(from.x, from.y, to.x, to.y)
    drive.seconds(2.5)
end

drag(0, 42)  -- step 1: the bar into the column's gap
assert(tonumber(drive.text(score)) > 0, "step 1 scored " .. tostring(drive.text(score)))
drag(42, 42)  -- step 2: the corner into the cross
local second = tonumber(drive.text(score))
drive.seconds(2)  -- the gift of three rotate props flies onto the button
assert(drive.pref("PropState_Rotate") == 3, "props " .. tostring(drive.pref("PropState_Rotate")))

drive.tap("GamePanel/node_bottom/node_prop")  -- step 3: turn the piece, then place it
drive.seconds(0.5)
assert(drive.visible("GamePanel/node_bottom/node_block/pos_guide/img_prop"), "no rotate mark on the piece")
local p = drive.position(guide)
drive.down(p.x, p.y)
drive.frames(3)
drive.up(p.x, p.y)
drive.seconds(1)
drag(0, 42)
drive.seconds(3)
assert(drive.pref("GUIDE_STEP") == 99, "the tutorial is not marked done")
assert(tonumber(drive.text(score)) > second, "step 3 scored nothing")
assert(not drive.visible("GamePanel/node_bottom/node_block/pos_guide"), "the tutorial slot stayed")
assert(drive.find("GamePanel/node_bottom/node_block/pos_1/img_block/0"), "the classic game dealt no tray")
assert(drive.pref("PropState_Rotate") == 2, "the turned piece spent one prop")
print("tutorial ok")
