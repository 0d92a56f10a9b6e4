-- The boot after an update: the installed script is current, so nothing is downloaded, and it is the one that runs.
local events = " " .. table.concat(Zunder.events, " ") .. " "
assert(events:find(" VerifyResourceOn UpdateNotRequired ", 1, true), events)
assert(not events:find("UpdateReady", 1, true), events)
assert(Game.fromServer == "first", "the installed game script runs")
print("update again ok")
