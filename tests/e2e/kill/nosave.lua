-- The data folder is full or read-only: the store says once that it cannot be written, the player is told so,
-- and the game plays on without saving.
local classic = drive.include("../lib/classic.lua")
local score = classic.score
local toast = "Toast/Img_Bg/Text_Tip"

drive.expect_error("cannot be written")
drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
assert(drive.text(toast) == "Your progress can't be saved", "the player was not told: " .. tostring(drive.text(toast)))
classic.enter()
drive.seconds(1.5)
local before = tonumber(drive.text(score))
local placed = 0
for _ = 1, 20 do
    if classic.playTurn() then
        placed = placed + 1
    end
    if placed == 2 or classic.gameEnded() then
        break
    end
end
assert(placed > 0 and tonumber(drive.text(score)) > before, "nothing was played")
print("kill nosave ok")
