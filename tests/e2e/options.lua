-- The driver's options reach the client: stored preferences, the start date and the seed.
assert(drive.pref("coins") == 250, "coins " .. tostring(drive.pref("coins")))
assert(drive.pref("name") == "ada")
assert(drive.pref("missing") == nil)
local ms = Vossel.Util.GetTime()
assert(ms >= 1773482400000 and ms < 1773482400000 + 60000, "the date is " .. ms)
assert(Launch.Sample == "hello")
print("options ok")
