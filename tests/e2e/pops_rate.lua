-- Leaving a classic game by the pause pop-up asks for a rating only above a best of 3000, once the reminder date
-- has passed; the rating pop-up only closes.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("GamePanel/node_map") end)
drive.seconds(2)
drive.tap("GamePanel/btn_setting")
drive.wait(function() return drive.visible("PausePop/btn_end") end)
drive.seconds(0.5)
drive.tap("PausePop/btn_end")
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.frames(10)
local asks = drive.pref("BESTSCORE_Classical") > 3000
assert(drive.visible("RatePop/node_info") == asks, "best " .. drive.pref("BESTSCORE_Classical") .. ": rating shown " ..
       tostring(drive.visible("RatePop/node_info")))
if asks then
    drive.seconds(0.5)
    drive.tap("RatePop/btn_ok")
    drive.wait(function() return not drive.visible("RatePop/node_info") end)
end
print("pops rate ok")
