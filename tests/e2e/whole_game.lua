-- From an empty store, a person's first session: the home screen, the privacy notice, the three tutorial steps,
-- then classic games played with the finger to their dead ends; the first result opens the first reward box and
-- the jigsaw tutorial leads through the first picture and back. The first game ends on a new best, so it goes
-- straight to the result; a later, lower one gets the revive offer, which counts down unanswered. Every result
-- sweeps its needle and pays coins, and "Collect" starts a new game.
local classic = drive.include("lib/classic.lua")
local LIFT, FOLLOW, score = classic.LIFT, classic.FOLLOW, classic.score

local pieces = drive.include("jigsaw_pieces.lua")

-- The first box: the whole first picture, then home with the jigsaw tutorial, the list's guided card, the board's
-- guided drop, the rest of the picture, the finished picture and the guide back home.
local function firstBox()
    drive.wait(function()
        local box = drive.find("BoxBonusPop")
        return box and box:GetComponent(minigame_6.BoxBonusPop).canClick
    end, 10)
    assert(drive.find("BoxBonusPop/node_items").transform.childCount == 6, "the first box is not the whole picture")
    drive.tap("BoxBonusPop/img_bg")
    drive.wait(function() return drive.visible("MainPanel/tuto_jigsaw") end)
    assert(drive.pref("JIGSAW_PART_UNLOCK") == 1, "the collection is still locked")
    drive.seconds(0.5)
    drive.tap("MainPanel/tuto_jigsaw/btn_jigsaw")
    drive.wait(function() return drive.visible("JigsawPanel/node_guide/node_finger") end)
    drive.seconds(0.5)
    local finger = drive.position("JigsawPanel/node_guide/node_finger")
    drive.down(finger.x, finger.y)
    drive.frames(2)
    drive.up(finger.x, finger.y)
    drive.wait(function() return drive.visible("JigsawDetailPanel/node_guide") end)
    drive.seconds(1)
    local board = "JigsawDetailPanel/node_jigsaw/JigsawItem1/pos_"
    local guided = "JigsawDetailPanel/node_guide/item_1"
    assert(drive.find(guided), "the guided piece is not above the tutorial cover")
    pieces.drop("JigsawDetailPanel/item_1", board .. (pieces.of(guided) + 1))
    assert(not drive.visible("JigsawDetailPanel/node_guide"), "the guided drop did not end the tutorial")
    for _ = 1, 5 do
        local item = pieces.firstInTray()
        assert(item, "no piece left in the tray")
        pieces.drop(item, board .. (pieces.of(item) + 1))
    end
    drive.wait(function() return drive.pref("JIGSAW_COMPLETED_INDEX") == "0" end, 2)
    drive.seconds(5)
    drive.tap("JigsawDetailPanel/btn_continue")
    drive.wait(function() return drive.visible("JigsawPanel/node_guide/btn_back") end)
    assert(drive.visible("JigsawPanel/item_jigsaw_1/img_finish"), "the card does not show the finished picture")
    drive.tap("JigsawPanel/node_guide/btn_back")
    drive.wait(function() return drive.visible("MainPanel/node_finger") end)
    assert(drive.pref("DAILYSIGN_UNLOCK") == 1, "leaving the list did not unlock the daily sign-in")
    drive.seconds(0.5)
    drive.tap("MainPanel/btn_classic")
end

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
    classic.collect(firstBox)
    if offered then
        break
    end
end
assert(offered, "no game below the best was offered a revive")
print("whole game ok")
