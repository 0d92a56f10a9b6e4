-- The server lists and serves text in place of a script bundle, with its true MD5: the client does not install
-- what does not open, and starts with what it ships, this time and the next.
local events = " " .. table.concat(Zunder.events, " ") .. " "
assert(events:find(" UpdateReady .-UpdateFail "), events)
assert(Game.fromServer == nil, "the text took the bundle's place")
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
local log = assert(io.open(Vossel.Util.DataPath .. "../logfile0.txt")):read("*a")
log = log:sub((select(2, log:find(".*Vossel [^\n]* starting"))))
assert(log:find("the downloaded bundle does not open", 1, true), "no word of the refusal")
print("update not a bundle ok")
