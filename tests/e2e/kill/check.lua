-- The start after a kill: the home screen comes, the game script names its version ("running ..."), and the
-- stored classic game resumes with its score.
local stored = drive.include("stored.lua")
local classic = drive.include("../lib/classic.lua")

drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
print("running " .. tostring(Game and Game.fromServer))
local saved = drive.pref("CURRENTSCORE_Classical")
classic.enter()
drive.seconds(1.5)
local shown = drive.text(classic.score)
assert(shown == tostring(saved or 0), "score " .. tostring(shown) .. ", saved " .. tostring(saved))
drive.frames(2)
print(stored.line())
print("kill check ok")
