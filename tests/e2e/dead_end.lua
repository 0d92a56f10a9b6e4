-- A saved game whose board takes none of its pieces, the hold slot taken too, ends as soon as it is resumed:
-- the revive offer opens while the game still starts, and left unanswered it ends the game with its result.
-- DEAD_END_MODE names the mode whose save the prefs hold: "classic" or "challenge".
local mode = os.getenv("DEAD_END_MODE")
assert(mode == "classic" or mode == "challenge", "DEAD_END_MODE is " .. tostring(mode))
local B = drive.include("lib/board.lua")

if mode == "classic" then
    drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
    drive.seconds(1)
    drive.tap("MainPanel/btn_classic")
else
    B.openChallengeMap(2026, 3)
    drive.tap("NewChallengeLevelPanel/btn_enter")
end
drive.wait(function() return B.cells() ~= nil and B.piece(B.HOLD) ~= nil end)
local filled = B.filledCount()
assert(filled == 32, "the saved board came back with " .. filled .. " cubes")

drive.wait(function() return drive.visible("RevivePop/btn_buy") end, 5)
print("revive offered")
local result = mode == "classic" and "GameOverPop/node_score" or "ChallengeGameOverPop/node_fail"
drive.wait(function() return drive.visible(result) end, 15)
assert(not drive.visible("RevivePop/btn_buy"), "the offer stayed over the result")
print("dead end ok")
