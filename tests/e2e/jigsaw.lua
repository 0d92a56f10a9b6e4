-- The collection over two days in one data folder. Day one: a piece put in a wrong slot of the second picture,
-- and the free box, which then waits for the next day. Day two (after a restart): the card still shows that piece
-- at its wrong place, the free box works again and completes the last picture's pieces, the last picture can be
-- finished, and then there is no free box left to take.
local list, board, tips = "JigsawPanel", "JigsawDetailPanel", "JigsawTipsPop"
local day2 = drive.pref("SAVE_PLACED_PUZZLE_INFO_1") ~= nil

local pieces = drive.include("jigsaw_pieces.lua")

-- Scrolls the list until card n (from 1) is well inside it, then taps it.
local function openCard(n)
    local card = list .. "/item_jigsaw_" .. n
    for _ = 1, 8 do
        local at = drive.position(card)
        if at.y > 300 and at.y < 1000 then
            break
        end
        local down = at.y > 1000
        drive.drag(375, down and 1100 or 400, 375, down and 500 or 1000, 20)
        drive.seconds(1.5)
    end
    drive.tap(card)
    drive.wait(function() return drive.visible(board .. "/node_jigsaw") or drive.visible("JigsawCompletedPop") end)
    drive.seconds(1)
end

local function backToList()
    drive.tap(board .. "/node_top/btn_back")
    drive.wait(function() return drive.visible(list .. "/node_main") end)
    drive.seconds(0.5)
end

local function freeButton()
    return drive.find(tips .. "/node_ads/btn_go"):GetComponent(Button)
end

-- Takes the free box from the board's info button; false when it cannot be taken.
local function takeFreeBox()
    drive.tap(board .. "/node_top/btn_info")
    drive.wait(function() return drive.visible(tips .. "/node_info") end)
    drive.seconds(0.6)
    if not freeButton().interactable then
        drive.tap(tips .. "/node_ads/btn_go")
        drive.seconds(0.5)
        assert(not drive.visible("BoxBonusPop/node_items"), "a disabled free box opened")
        drive.tap(tips .. "/btn_close")
        drive.seconds(0.5)
        return false
    end
    drive.tap(tips .. "/node_ads/btn_go")
    drive.wait(function()
        local box = drive.find("BoxBonusPop")
        return box and box:GetComponent(minigame_6.BoxBonusPop).canClick
    end)
    return true
end

-- The card of picture 2 shows piece `piece` where the piece of slot `slot` belongs.
local function cardShowsAt(piece, slot)
    local card = list .. "/item_jigsaw_2/img_unfinish/JigsawItem/pos_"
    assert(drive.visible(card .. (piece + 1)), "the card hides the placed piece")
    local at, home = drive.position(card .. (piece + 1)), drive.position(card .. (slot + 1))
    assert(math.abs(at.x - home.x) < 1 and math.abs(at.y - home.y) < 1, "the card shows the piece at its own place")
end

drive.wait(function() return drive.visible("MainPanel/btn_jigsaw") end, 60)
drive.seconds(2.5)
drive.tap("MainPanel/btn_jigsaw")
drive.wait(function() return drive.visible(list .. "/node_main") end)
drive.seconds(1)

if not day2 then
    openCard(2)
    local item = pieces.firstInTray()
    local piece = pieces.of(item)
    local wrong = (piece + 1) % 6
    pieces.drop(item, board .. "/node_jigsaw/JigsawItem2/pos_" .. (wrong + 1))
    assert(drive.pref("SAVE_PLACED_PUZZLE_INFO_1") == wrong .. "_" .. piece .. ",",
           "stored " .. tostring(drive.pref("SAVE_PLACED_PUZZLE_INFO_1")))
    backToList()
    cardShowsAt(piece, wrong)

    openCard(17)
    assert(takeFreeBox(), "no free box on the first day")
    assert(drive.find("BoxBonusPop/node_items").transform.childCount == 2, "the free box is not two pieces")
    drive.tap("BoxBonusPop/img_bg")
    drive.wait(function() return drive.visible(board .. "/node_jigsaw") end)
    drive.seconds(1)
    assert(drive.pref("CURRENT_JIGSAW_INDEX") == 17, "the sixteenth picture's pieces are not all owned")
    assert(not takeFreeBox(), "a second free box the same day")
    print("jigsaw day 1 ok")
else
    local placed = drive.pref("SAVE_PLACED_PUZZLE_INFO_1")
    local slot, piece = placed:match("^(%d+)_(%d+),$")
    cardShowsAt(tonumber(piece), tonumber(slot))

    openCard(18)
    assert(takeFreeBox(), "no free box on the next day")
    drive.tap("BoxBonusPop/img_bg")
    drive.wait(function() return drive.visible(board .. "/node_jigsaw") end)
    drive.seconds(1)
    assert(drive.pref("CURRENT_JIGSAW_INDEX") == 18, "the last picture's pieces are not all owned")
    for _ = 1, 14 do
        local item = pieces.firstInTray()
        assert(item, "no piece left in the tray")
        pieces.drop(item, board .. "/node_jigsaw/JigsawItem18/pos_" .. (pieces.of(item) + 1))
    end
    drive.wait(function() return (drive.pref("JIGSAW_COMPLETED_INDEX") or ""):find("17") ~= nil end, 2)
    drive.seconds(5)
    assert(drive.visible(board .. "/img_finish"), "the finished picture does not show")
    drive.tap(board .. "/btn_continue")
    drive.wait(function() return drive.visible(list .. "/node_main") end)
    drive.seconds(0.5)
    openCard(2)
    assert(not takeFreeBox(), "a free box once every picture is owned")
    print("jigsaw day 2 ok")
end
