-- Content packed with another bundle extension (ExtName ".vpak" in its settings): the client names bundles from
-- the same setting, so the script bundles boot the game to its home screen and a resource bundle serves its
-- sprites.
assert(Vossel.AppConst.ExtName == ".vpak", "the client names bundles " .. tostring(Vossel.AppConst.ExtName))
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
local served
Vossel.LuaHelper.GetResManager():LoadSprite("tsample", "tsample/panel", function(sprite) served = sprite end)
drive.wait(function() return served ~= nil end)
assert(served.name ~= nil, "the atlas bundle served no sprite")
print("ext name ok")
