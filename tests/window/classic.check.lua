-- After the window's game: the bottom row cleared and the upright bar on the board, the prop spent.
local saved = drive.pref("MAPDATA_CLASSIC") or ""
assert(not saved:find("7,0_", 1, true) and not saved:find("0,0_", 1, true), "the bottom row is kept: " .. saved)
assert(saved:find("0,2_", 1, true) and saved:find("0,3_", 1, true), "the upright bar is not kept: " .. saved)
assert(drive.pref("PropState_Rotate") == 0, "props " .. tostring(drive.pref("PropState_Rotate")))
print("classic check ok")
