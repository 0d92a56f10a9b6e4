-- The first picture's pieces, as the first reward box left them, each dragged from the tray to its own slot with
-- the finger, the right column's too; the picture completes.
local record = drive.include("plan.lua")
local pieces = drive.include("../e2e/jigsaw_pieces.lua")
local detail = "JigsawDetailPanel"

pieces.openFirst()
pieces.follows(pieces.firstInTray(), { x = Screen.width / 8, y = -Screen.height / 8 }, "the board")
local placed = 0
record.shot("board")
while pieces.firstInTray() do
    local item = pieces.firstInTray()
    local piece = pieces.of(item)
    pieces.drop(item, detail .. "/node_jigsaw/JigsawItem1/pos_" .. (piece + 1))
    assert((drive.pref("SAVE_PLACED_PUZZLE_INFO_0") or ""):find(piece .. "_" .. piece .. ",", 1, true),
           "piece " .. piece .. " missed its slot")
    placed = placed + 1
    record.shot("placed" .. placed)
end
drive.wait(function() return drive.visible(detail .. "/btn_continue") end, 8)
drive.seconds(0.5)
record.done()
