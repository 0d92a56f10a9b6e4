-- The game script: starts the puzzle, or the sample that was asked for.
Game = Game or {}

-- The game script as the content server publishes it.
Game.fromServer = "second"

local PUZZLE_ID = 6

function Game.OnInitOK()
    local sample = Launch.Sample
    if sample ~= nil and sample ~= "" then
        Launch.RunSample(sample)
        return
    end
    GameBridge.Instance:StartGame(PUZZLE_ID, Vossel.AppConst.UserId, "{}")
end
