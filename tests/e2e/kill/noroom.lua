-- The data folder is full when an update comes: the update cannot be written, the store cannot save, and the
-- installed game starts all the same and names its version ("running ...").
drive.expect_error("cannot be written")
drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
print("running " .. tostring(Game and Game.fromServer))
print("kill noroom ok")
