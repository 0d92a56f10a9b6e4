-- After the window's drags: every piece of the first picture in its own slot, and the picture finished.
local placed = drive.pref("SAVE_PLACED_PUZZLE_INFO_0") or ""
for piece = 0, 5 do
    assert(placed:find(piece .. "_" .. piece .. ",", 1, true), "piece " .. piece .. " is not in its slot: " .. placed)
end
assert((drive.pref("JIGSAW_COMPLETED_INDEX") or ""):find("0", 1, true), "the picture is not finished")
print("jigsaw check ok")
