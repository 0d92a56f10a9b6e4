-- The board shakes on a clear of two lines only while vibration is on: the saved game starts with it off (a
-- drop that clears two lines leaves the bar still), then it is switched on and the next such drop shakes it.
local B = drive.include("lib/board.lua")
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(1)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return B.cells() ~= nil and B.piece(1) ~= nil end)
drive.seconds(1.5)

-- The farthest the in-game bar moves from its place while a drop of the vertical bar in `slot` clears rows.
local bar = drive.find("GamePanel").transform
local function shakeOfDrop(slot, y)
    local rest = bar.localPosition
    assert(B.drop(slot, 0, y + 1), "the bar in slot " .. slot .. " went back")
    local most = 0
    for _ = 1, 40 do
        local p = bar.localPosition
        most = math.max(most, math.abs(p.x - rest.x), math.abs(p.y - rest.y))
        drive.frames(1)
    end
    local after = B.read()
    assert(not after[1][y] and not after[1][y + 1], "the drop cleared nothing")
    return most
end

assert(not drive.find("AudioManager"):GetComponent(minigame_6.AudioManager).IsVibrate, "vibration is on")
local still = shakeOfDrop(1, 0)
assert(still == 0, "the board shook with vibration off: " .. still)
drive.find("AudioManager"):GetComponent(minigame_6.AudioManager):SetVibrateState(true)
drive.seconds(1)
local shaken = shakeOfDrop(2, 2)
assert(shaken > 0.5, "the board did not shake with vibration on: " .. shaken)
print("shake ok")
