-- The content server publishes a changed game script: the launcher verifies, downloads it and starts the game
-- with it. A listed name that would leave the data folder is refused.
local events = " " .. table.concat(Zunder.events, " ") .. " "
assert(events:find(" VerifyResourceOn UpdateReady .-UpdateProgress UpdateDownBytes .-UpdateFinish "), events)
assert(Game.fromServer == "first", "the downloaded game script runs")
assert(not io.open(Vossel.Util.HotDataPath .. "../../escape.txt"), "a name with '..' was written")
-- The log of this run: the ring's first file, from the last start on.
local log = assert(io.open(Vossel.Util.DataPath .. "../logfile0.txt")):read("*a")
log = log:sub((select(2, log:find(".*Vossel [^\n]* starting"))))
assert(log:find("skipped a list line with an unsafe name: ../../escape.txt", 1, true), "no word of the refused name")
print("update ok")
