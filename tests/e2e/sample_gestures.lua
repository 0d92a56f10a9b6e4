-- The gestures sample with real input: a pinch stays under the fingers, the button tells hold, exit and click
-- for a second and a half, and the toggle follows taps.
local s = GesturesSample
assert(s, "the sample did not start")
drive.frames(3)

local function heard() return drive.text("Heard") end

-- A press of 1.5 s, then one of 2.5 s.
local at = drive.position("Press")
drive.down(at.x, at.y)
drive.seconds(1.5)
drive.up(at.x, at.y)
drive.frames(2)
assert(heard() == "hold, exit, click", heard())
drive.down(at.x, at.y)
drive.seconds(2.5)
drive.up(at.x, at.y)
drive.frames(2)
assert(heard() == "hold, long press, exit", heard())

-- A pinch with two fingers around the viewport's centre: the scale grows, the middle stays put.
local c = drive.position("Viewport")
drive.down(c.x - 60, c.y, 0)
drive.down(c.x + 60, c.y, 1)
drive.frames(2)
for i = 1, 10 do
    drive.move(c.x - 60 - 3 * i, c.y, 0)
    drive.move(c.x + 60 + 3 * i, c.y, 1)
    drive.frames(1)
end
drive.frames(1)  -- the pinch applies after the frame's updates
assert(math.abs(s.map.ContentScale - 1.5) < 0.01, "scale " .. s.map.ContentScale)
assert(drive.text("Scale") == "scale 1.50", drive.text("Scale"))
drive.up(c.x - 90, c.y, 0)
drive.up(c.x + 90, c.y, 1)
drive.frames(2)

-- The toggle.
drive.tap("Toggle/Fast")
assert(s.toggle.Value == 2 and drive.visible("Toggle/Mark/dot_fast") and not drive.visible("Toggle/Mark/dot_normal"))
print("sample gestures ok")
