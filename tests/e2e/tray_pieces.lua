-- A challenge run resumed with gems and ice on its tray pieces: the gems stay on their cells, the ice shows on
-- its cell, in the tray and in the hold slot; a gem bar turned once is placed without spending a rotate prop
-- (its gem did not change cells), turned twice it spends one.
local B = drive.include("lib/board.lua")
local PROPS = "PropState_Rotate"
local check, done = B.checks()  -- every fault is reported, not only the first

B.openChallengeMap(2026, 3)
drive.tap("NewChallengeLevelPanel/btn_enter")
drive.wait(function() return B.cells() ~= nil and B.piece(3) ~= nil end)
drive.seconds(4)  -- the goals fly in and the start wave plays

local function cell(slot, index)
    local found = drive.find(B.slotPath(slot) .. "/" .. index)
    return found and found:GetComponent(minigame_6.CubeItem)
end
local function showsGem(slot, index)
    local c = cell(slot, index)
    local gem = c and c.transform:Find("img_color/img_gem")
    local colour = c and c.transform:Find("img_color"):GetComponent(Image)
    return c ~= nil and c.GemIndex == 1 and gem.gameObject.activeInHierarchy and colour.sprite.name == "block_10"
end
local function showsIce(slot, index)
    local ice = drive.find(B.slotPath(slot) .. "/" .. index .. "/Obstacle_Ice")
    return ice ~= nil and ice.activeInHierarchy
end
check(showsGem(1, 0), "the first bar lost its gem")
check(showsGem(2, 1), "the second bar lost its gem")
check(not showsGem(1, 1) and not showsGem(2, 0), "a gem on the wrong cell")
check(showsIce(3, 0), "the iced bar shows no ice")

-- The iced bar into the hold slot: its ice goes with it.
local from = drive.position(B.slotPath(3))
local to = drive.position("GamePanel/node_bottom/node_hold")
drive.drag(from.x, from.y, from.x + (to.x - from.x) / B.FOLLOW, from.y + (to.y - from.y + B.LIFT) / B.FOLLOW, 10)
drive.seconds(1)
assert(B.piece(3) == nil and B.piece(B.HOLD) ~= nil, "the iced bar did not go into the hold slot")
drive.seconds(0.5)
check(showsIce(B.HOLD, 0), "the held bar shows no ice")

-- Rotate mode, one tap on the first bar: it turns, its gem stays on cell 0, and placing it spends nothing.
local function rotateTaps(slot, taps)
    drive.tap("GamePanel/node_bottom/node_prop")
    drive.seconds(0.5)
    local mark = B.slotPath(slot):gsub("img_block$", "img_prop")
    assert(drive.visible(mark), "no rotate mark on slot " .. slot)
    for _ = 1, taps do
        local p = drive.position(B.slotPath(slot))
        drive.down(p.x, p.y)
        drive.frames(3)
        drive.up(p.x, p.y)
        drive.seconds(0.7)
    end
end
assert(drive.pref(PROPS) == 2, "props " .. tostring(drive.pref(PROPS)))
rotateTaps(1, 1)
assert(B.drop(1, 2, 2), "the turned bar was not placed")
drive.seconds(1)
check(drive.pref(PROPS) == 2, "one turn of a gem bar spent a prop: " .. tostring(drive.pref(PROPS)))

-- Two taps on the second bar: its gem moves to the other cell, and placing it spends one prop.
rotateTaps(2, 2)
B.drop(2, 5, 5)  -- the tray's last piece: a new set is dealt at once
assert(not B.cell(5, 5).IsEmpty and not B.cell(5, 6).IsEmpty, "the twice turned bar was not placed")
check(B.cell(5, 6).GemIndex == 1, "the gem did not land on the cell it was turned to")
drive.seconds(1)
check(drive.pref(PROPS) == 1, "two turns of a gem bar spent " .. tostring(2 - (drive.pref(PROPS) or 0)))
done()
print("tray pieces ok")
