-- The lists sample with the mouse: the carousel turns and wraps both ways, the list glides over its six row
-- objects, and the scroll bar's thumb follows.
local s = ListsSample
assert(s, "the sample did not start")
drive.frames(3)

local function drag(path, dx, dy, steps)
    local at = drive.position(path)
    local x, y = at.x, at.y
    drive.down(x, y)
    drive.frames(1)
    for i = 1, steps do
        drive.move(x + dx * i / steps, y + dy * i / steps)
        drive.frames(1)
    end
    drive.up(x + dx, y + dy)
    drive.frames(1)
end

-- Carousel: a slow drag of half a page turns to the next page; from the first page, back wraps to the last.
drag("Carousel", -360, 0, 30)
drive.seconds(1)
assert(drive.visible("Carousel/Content/Page2") and not drive.visible("Carousel/Content/Page1"), "no turn")
drag("Carousel", 360, 0, 30)
drive.seconds(1)
drag("Carousel", 360, 0, 30)
drive.seconds(1)
assert(drive.visible("Carousel/Content/Page5"), "the carousel did not wrap back to the last page")

-- List: six row objects for a hundred rows; a fling glides on and the rows follow.
assert(s.list.RecurCount == 6, "copies " .. s.list.RecurCount)
assert(drive.text("List/Content/Row_1/txt") == "Row 1", tostring(drive.text("List/Content/Row_1/txt")))
local thumbBefore = drive.position("List/Track/Thumb").y
drag("List", 0, -500, 5)  -- up the screen
drive.seconds(3)
assert(s.list.normalizedPosition.y < 0.99, "the list did not move: " .. s.list.normalizedPosition.y)
local thumbAfter = drive.position("List/Track/Thumb").y
assert(thumbAfter > thumbBefore, "the thumb did not follow")  -- down the track
assert(s.root.transform:Find("List/Content").childCount == 6 and s.list.RecurCount == 6,
       "the list made row objects while scrolling")
print("sample lists ok")
