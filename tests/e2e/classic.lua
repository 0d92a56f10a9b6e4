-- A saved classic game resumes from the home screen's Classic button; a piece dragged with the finger lands
-- on the board and the score label counts it.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
assert(not drive.visible("MainPanel/btn_classic"), "the home screen stayed open")
local score = "GamePanel/node_classic_top/txt_score"
assert(drive.text(score) == "40", "saved score " .. tostring(drive.text(score)))
local piece = "GamePanel/node_bottom/node_block/pos_1/img_block/0"
drive.wait(function() return drive.find(piece) ~= nil end)
drive.seconds(1.5)  -- the start wave

-- The lifted piece rides above the finger by the lift and follows it 1.15 times as far: aim so that it lands
-- on the board's centre cell [4, 4].
local from = drive.position(piece)
local board = drive.position("GamePanel/node_map")
local target = { x = board.x + 42, y = board.y - 42 }
local lift = 84 * 2.2
local to = { x = from.x + (target.x - from.x) / 1.15, y = from.y + (target.y - from.y + lift) / 1.15 }
drive.down(from.x, from.y)
drive.frames(1)
for i = 1, 6 do
    drive.move(from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6)
    drive.frames(1)
end
drive.frames(6)
drive.up(to.x, to.y)
drive.seconds(1)
assert(drive.find(piece) == nil, "the piece went back to its slot")
local now = tonumber(drive.text(score))
assert(now and now > 40, "score " .. tostring(drive.text(score)))
print("classic ok")
