-- After the window's back keys: the game was never left, so nothing was spent or kept.
assert(drive.pref("PLAYERCOINNUM") == 1000, "coins " .. tostring(drive.pref("PLAYERCOINNUM")))
print("back check ok")
