-- From an empty store, a person's first session: the home screen, the privacy notice, the three tutorial steps,
-- then classic games played with the finger to their dead ends. The first game ends on a new best, so it goes
-- straight to the result; a later, lower one gets the revive offer, which counts down unanswered. Every result
-- sweeps its needle and pays coins, and "Collect" starts a new game.
local classic = drive.load("lib/classic.lua")
local LIFT, FOLLOW, score = classic.LIFT, classic.FOLLOW, classic.score

math.randomseed(7)

-- Home, privacy and the tutorial.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("PrivacyPop/btn_accept") end, 60)
drive.seconds(0.5)
drive.tap("PrivacyPop/btn_accept")
drive.seconds(1.5)
local guide = "GamePanel/node_bottom/node_block/pos_guide/img_block"
local function guided(dx, dy)
    local from = drive.position(guide)
    local board = drive.position("GamePanel/node_map")
    local target = { x = board.x + dx, y = board.y - dy }
    drive.drag(from.x, from.y, from.x + (target.x - from.x) / FOLLOW, from.y + (target.y - from.y + LIFT) / FOLLOW)
    drive.seconds(2.5)
end
guided(0, 42)
guided(42, 42)
drive.seconds(2)
drive.tap("GamePanel/node_bottom/node_prop")
drive.seconds(0.5)
local p = drive.position(guide)
drive.down(p.x, p.y)
drive.frames(3)
drive.up(p.x, p.y)
drive.seconds(1)
guided(0, 42)
drive.seconds(3)
assert(drive.pref("GUIDE_STEP") == 99, "the tutorial is not done")

-- Classic games to their dead ends, until one is offered a revive.
local offered = false
for game = 1, 8 do
    local placed = classic.playToDeadEnd()
    assert(placed > 0, "game " .. game .. " placed nothing")
    print(string.format("game %d: %d pieces, score %s", game, placed, drive.text(score)))
    if drive.visible("RevivePop/btn_buy") then
        offered = true
        local left = tonumber(drive.text("RevivePop/txt_countdown"))
        assert(left and left >= 2 and left <= 5, "countdown " .. tostring(left))
        drive.seconds(1.05)
        assert(tonumber(drive.text("RevivePop/txt_countdown")) == left - 1, "the countdown stands still")
    end
    classic.collect()
    if offered then
        break
    end
end
assert(offered, "no game below the best was offered a revive")
print("whole game ok")
