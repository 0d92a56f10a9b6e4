-- Plays classic games until the process is killed, or for a fixed number of pieces: a random player's turns,
-- leaving for the home screen through the pause pop-up every few pieces (which saves the game) and collecting
-- every result (which clears it). Each state of the stored games is printed as it goes to disk.
local stored = drive.include("stored.lua")
local classic = drive.include("../lib/classic.lua")
local PIECES = 12       -- placed in a run that nobody kills
local PIECES_A_VISIT = 3  -- placed before the game is left for the home screen

print(stored.line())
stored.watch()
-- The same store plays the same game.
math.randomseed(7 + (drive.pref("CURRENTPLAYERSTEP_Classical") or 0) + (drive.pref("PLAYERCOINNUM") or 0))

local function leave()
    drive.tap("GamePanel/btn_setting")
    drive.wait(function() return drive.visible("PausePop/btn_end") end)
    drive.seconds(0.5)
    drive.tap("PausePop/btn_end")
end

local placed = 0
classic.enter()
for _ = 1, 10 * PIECES do
    if classic.gameEnded() then
        classic.collect()
    elseif classic.playTurn() then
        placed = placed + 1
        if placed == PIECES then
            break
        end
        if placed % PIECES_A_VISIT == 0 and not classic.gameEnded() then
            leave()
            classic.enter()
        end
    end
end
assert(placed == PIECES, "placed " .. placed .. " pieces")
print("kill play ok")
