-- The start after a kill: the home screen comes, the game script names its version ("running ..."), and the
-- stored classic game resumes with its score.
local stored = drive.load("stored.lua")
local score = "GamePanel/node_classic_top/txt_score"

drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
print("running " .. tostring(Game and Game.fromServer))
local saved = drive.pref("CURRENTSCORE_Classical")
drive.seconds(1)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("GamePanel/node_map") end, 60)
drive.seconds(1.5)
assert(drive.text(score) == tostring(saved or 0), "score " .. tostring(drive.text(score)) .. ", saved " ..
       tostring(saved))
drive.frames(2)
print(stored.line())
print("kill check ok")
