-- The game that classic.lua left when its window closed comes back whole: board, tray and score.
local saved = drive.pref("CURRENTSCORE_Classical")
assert(saved and saved > 40, "no saved score: " .. tostring(saved))
assert(drive.pref("BLOCKDATA_CLASSIC") == ",,0_3,", "tray " .. tostring(drive.pref("BLOCKDATA_CLASSIC")))
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
drive.seconds(1.5)
local slot = "GamePanel/node_bottom/node_block/pos_%d/img_block/0"
assert(drive.text("GamePanel/node_classic_top/txt_score") == tostring(saved), "score")
assert(not drive.find(slot:format(1)) and not drive.find(slot:format(2)), "the played slots came back")
assert(drive.find(slot:format(3)), "the unplayed piece is gone")
print("resume ok")
