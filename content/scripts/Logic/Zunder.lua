-- The launcher: checks the content, downloads what changed behind a progress bar, then starts the game.
-- Whether the update succeeds or fails, the game starts.
Zunder = Zunder or {}

local started = false

local function gameManager()
    return Vossel.LuaHelper.GetGameManager()
end

function Zunder.StartGame()
    if started then
        return
    end
    started = true
    Zunder.progress = nil
    gameManager():StartGame(false)
end

function Zunder.Start()
    started = false
    local manager = gameManager()
    -- Content verification comes with the network layer; a client without it starts at once.
    local ok, verify = pcall(function() return manager.VerifyResources end)
    if ok and verify then
        Zunder.progress = { done = 0, total = 0 }
        verify(manager)
    else
        Zunder.StartGame()
    end
end

-- Named events from the client.
function Zunder.OnEvent(name, a, b, c, d)
    if name == "UpdateProgress" then
        Zunder.progress = { done = a, total = b }
    elseif name == "UpdateNotRequired" or name == "UpdateFinish" or name == "UpdateFail" then
        Zunder.StartGame()
    end
end
