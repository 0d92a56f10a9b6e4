-- A downloaded file that does not match its listed MD5 is not installed; the game starts with what it ships.
local events = " " .. table.concat(Zunder.events, " ") .. " "
assert(events:find(" UpdateReady .-UpdateFail "), events)
assert(Game.fromServer == nil, "the corrupt script was installed")
-- The log of this run: the ring's first file, from the last start on.
local log = assert(io.open(Vossel.Util.DataPath .. "../logfile0.txt")):read("*a")
log = log:sub((select(2, log:find(".*Vossel [^\n]* starting"))))
assert(log:find("does not match its MD5", 1, true), "no word of the mismatch")
print("update corrupt ok")
