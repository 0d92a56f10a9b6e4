-- After the window's tutorial: marked done, the privacy notice accepted, one of the three gifted props spent.
assert(drive.pref("GUIDE_STEP") == 99, "the tutorial is not done: " .. tostring(drive.pref("GUIDE_STEP")))
assert(drive.pref("ACCEPT_PRIVACY") == 1, "the privacy notice is not accepted")
assert(drive.pref("PropState_Rotate") == 2, "props " .. tostring(drive.pref("PropState_Rotate")))
print("tutorial check ok")
