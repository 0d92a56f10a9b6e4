-- From an empty store, a person's first session: the home screen, the privacy notice, the three tutorial steps,
-- then classic games played with the finger to their dead ends; the first result opens the first reward box and
-- the jigsaw tutorial leads through the first picture and back. The first game ends on a new best, so it goes
-- straight to the result; a later, lower one gets the revive offer, which counts down unanswered. Every result
-- sweeps its needle and pays coins, and "Collect" starts a new game.
local board = drive.include("board.lua")
local score = board.SCORE
local HOLD = board.HOLD
local readPiece, readBoard, changed, gameEnded = board.piece, board.read, board.changed, board.ended

-- Plays legal moves, each picked at random among all pieces and anchors that fit, until the game ends; answers
-- the number of pieces placed. A random player fills the board soon enough.
local function playToDeadEnd()
    local placed, refused = 0, 0
    for _ = 1, 300 do
        if gameEnded() then
            return placed
        end
        local cells = readBoard()
        local moves = board.moves(cells)
        if not cells then
            drive.seconds(0.5)
        elseif #moves == 0 and not readPiece(HOLD) then
            board.toHold()  -- a piece that fits nowhere waits in the hold slot, and the tray is dealt again
        elseif #moves == 0 then
            drive.seconds(1)  -- no move left: the game's own check ends it
        else
            local m = moves[math.random(#moves)]
            local holdEmpty = m.slot ~= HOLD and not readPiece(HOLD)
            board.place(m.slot, m.piece, m.x, m.y)
            local after = readBoard()
            -- A tall piece let go low on the right may fall into the empty hold slot beside the board instead.
            local held = function() return holdEmpty and readPiece(HOLD) ~= nil end
            -- A piece let go while a game still starts or the board settles goes back to its slot: again, later.
            for _ = 1, 2 do
                if gameEnded() or not after or changed(cells, after) or held() then
                    break
                end
                drive.seconds(1.5)
                board.place(m.slot, m.piece, m.x, m.y)
                after = readBoard()
            end
            if not (gameEnded() or not after or changed(cells, after) or held()) then
                refused = refused + 1
                print(string.format("refused: slot %d at %d,%d", m.slot, m.x, m.y))
                assert(refused <= 3, "legal drops keep being refused")
            end
            placed = placed + 1
        end
    end
    error("the game never ended: " .. placed .. " pieces placed")
end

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

-- Waits for the result, checks its needle settles and its coins are paid, and starts the next game; the first
-- game's result opens the first reward box on the way.
local function collect()
    drive.wait(function() return drive.visible("GameOverPop/node_score") end, 60)
    local result = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
    drive.wait(function() return result.canClick end, 60)
    local coins = drive.pref("PLAYERCOINNUM") or 0
    drive.tap("GameOverPop/btn_continue")
    assert((drive.pref("PLAYERCOINNUM") or 0) > coins, "the result paid nothing")
    drive.wait(function()
        return drive.visible("BoxBonusPop/node_items") or
                   (drive.visible("GamePanel/node_map") and not drive.visible("GameOverPop/node_score"))
    end, 60)
    if drive.visible("BoxBonusPop/node_items") then
        firstBox()
        drive.wait(function() return drive.visible("GamePanel/node_map") end, 60)
    end
    drive.seconds(2)
    assert(drive.text(score) == "0", "the new game kept the old score " .. tostring(drive.text(score)))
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
local guided = board.guided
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
    local placed = playToDeadEnd()
    assert(placed > 0, "game " .. game .. " placed nothing")
    print(string.format("game %d: %d pieces, score %s", game, placed, drive.text(score)))
    if drive.visible("RevivePop/btn_buy") then
        offered = true
        local left = tonumber(drive.text("RevivePop/txt_countdown"))
        assert(left and left >= 2 and left <= 5, "countdown " .. tostring(left))
        drive.seconds(1.05)
        assert(tonumber(drive.text("RevivePop/txt_countdown")) == left - 1, "the countdown stands still")
    end
    collect()
    if offered then
        break
    end
end
assert(offered, "no game below the best was offered a revive")
print("whole game ok")
