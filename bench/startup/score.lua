-- Prints the best classic score that the played tour left in the data folder: the pointer's drop cleared a line.
print("score " .. tostring(drive.pref("BESTSCORE_Classical") or 0))
