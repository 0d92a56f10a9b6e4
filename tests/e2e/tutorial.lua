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
local B = drive.include("lib/board.lua")
local check, done = B.checks()  -- the rotate lesson's faults are reported all, not only the first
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

-- Step 3: a finger points at the rotate button; the piece does not move until rotate mode is on.
local PROP = "GamePanel/node_bottom/node_prop"
local function pointsAt(path)
    local target = drive.find(path).transform.position
    local layer = drive.find("GamePanel/node_recordPop").transform
    for i = 0, layer.childCount - 1 do
        local child = layer:GetChild(i)
        local at = child.position
        if child.gameObject.name:find("Finger") and child.gameObject.activeInHierarchy and
            math.abs(at.x - target.x) < 0.05 and math.abs(at.y - target.y) < 0.05 then
            return true
        end
    end
    return false
end
check(pointsAt(PROP), "no finger points at the rotate button")
local rest = drive.position(guide)
local board = drive.position("GamePanel/node_map")
drive.drag(rest.x, rest.y, rest.x + (board.x - rest.x) / 1.15, rest.y + (board.y - rest.y + 84 * 2.2) / 1.15)
drive.seconds(1)
local back = drive.position(guide)
assert(math.abs(back.x - rest.x) < 1 and math.abs(back.y - rest.y) < 1, "the unturned piece left its place")
check(pointsAt(PROP), "the finger left the rotate button")

drive.tap(PROP)  -- rotate mode: the finger moves onto the piece to turn
drive.seconds(0.5)
assert(drive.visible("GamePanel/node_bottom/node_block/pos_guide/img_prop"), "no rotate mark on the piece")
check(pointsAt(guide), "no finger points at the piece to turn")
check(not pointsAt(PROP), "a finger still points at the rotate button")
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

-- After the tutorial the rotate button works: one tap enters rotate mode on the dealt pieces, the next leaves it.
drive.wait(function() return drive.find("GamePanel/node_bottom/node_block/pos_3/img_block/0") end)
drive.seconds(1)
local function marks()
    local n = 0
    for slot = 1, 3 do
        n = n + (drive.visible("GamePanel/node_bottom/node_block/pos_" .. slot .. "/img_prop") and 1 or 0)
    end
    return n
end
local game = drive.find("Minigame6GameManager (Singleton)"):GetComponent(minigame_6.Minigame6GameManager)
drive.tap(PROP)
drive.seconds(0.5)
check(game.InRotate, "the rotate button does nothing after the tutorial")
drive.tap(PROP)
drive.seconds(0.5)
check(not game.InRotate and marks() == 0, "a second tap did not leave rotate mode")
check(drive.pref("PropState_Rotate") == 2, "entering and leaving rotate mode spent a prop")
done()
print("tutorial ok")
