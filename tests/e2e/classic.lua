-- A saved classic game resumes from the home screen's Classic button; pieces dragged with the finger land on
-- the board one after another and the score label counts them.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
assert(not drive.visible("MainPanel/btn_classic"), "the home screen stayed open")
local score = "GamePanel/node_classic_top/txt_score"
assert(drive.text(score) == "40", "saved score " .. tostring(drive.text(score)))
local function piece(slot)
    return "GamePanel/node_bottom/node_block/pos_" .. slot .. "/img_block/0"
end
drive.wait(function() return drive.find(piece(1)) ~= nil end)
drive.seconds(1.5)  -- the start wave

-- The lifted piece rides above the finger by the lift and follows it 1.15 times as far: aim so that the
-- single cube lands on board cell [x, y].
local function drop(slot, x, y)
    local from = drive.position(piece(slot))
    local board = drive.position("GamePanel/node_map")
    local target = { x = board.x - 294 + 84 * x, y = board.y + 294 - 84 * y }
    local lift = 84 * 2.2
    local to = { x = from.x + (target.x - from.x) / 1.15, y = from.y + (target.y - from.y + lift) / 1.15 }
    drive.drag(from.x, from.y, to.x, to.y)
    drive.seconds(1)
    assert(drive.find(piece(slot)) == nil, "piece " .. slot .. " went back to its slot")
end

drop(1, 4, 4)
local first = tonumber(drive.text(score))
assert(first and first > 40, "score " .. tostring(drive.text(score)))
drop(2, 5, 2)  -- the first drop leaves nothing behind that covers the next piece
local second = tonumber(drive.text(score))
assert(second and second > first, "score " .. tostring(drive.text(score)))
print("classic ok")
