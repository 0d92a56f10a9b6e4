-- Prints the score that the played game left in the data folder.
print("score " .. tostring(drive.pref("CURRENTSCORE_Classical") or 0))
