-- The server publishes another change and stops while the file downloads: three tries, "UpdateFail", the
-- installed script stays as it was, and the game starts with it.
local events = " " .. table.concat(Zunder.events, " ") .. " "
assert(events:find(" UpdateReady .-UpdateFail "), events)
assert(not events:find("UpdateFinish", 1, true), events)
assert(Game.fromServer == "first", "the installed game script was damaged or replaced")
-- The log of this run: the ring's first file, from the last start on.
local log = assert(io.open(Vossel.Util.DataPath .. "../logfile0.txt")):read("*a")
log = log:sub((select(2, log:find(".*Vossel [^\n]* starting"))))
local tries = 0
for _ in log:gmatch("down start [^\n]*%.vbundle") do
    tries = tries + 1
end
assert(tries == 3, "tries: " .. tries)
print("update stopped ok")
