-- The launcher: checks the content against the server's lists, downloads what changed, then starts the game.
-- Whether the update succeeds or fails, the game starts; it reloads the scripts when files were replaced.
Zunder = Zunder or {}

local state = {}

local function gameManager()
    return Vossel.LuaHelper.GetGameManager()
end

function Zunder.StartGame()
    if state.started then
        return
    end
    state.started = true
    gameManager():StartGame(state.replaced == true)
end

function Zunder.Start()
    state = {}
    -- The names of the events of this run, in order: what the launcher went through.
    Zunder.events = {}
    Zunder.progress = { done = 0, total = 0 }
    gameManager():VerifyResource()
end

local handlers = {}

-- A list of the boot queued files: "UpdateReady" follows.
function handlers.OnResVerify(key)
    if key == "" then
        state.queued = true
    end
end

-- Every list was walked. A failed list with nothing queued brings no further event.
function handlers.VerifyResourceOn()
    if state.listFailed and not state.queued then
        Zunder.StartGame()
    end
end

function handlers.UpdateReady(queue)
    gameManager():UpdateResource(queue, 0, "")
end

function handlers.UpdateNotRequired(key)
    if key == "" then
        Zunder.StartGame()
    end
end

function handlers.UpdateProgress(position, count)
    state.replaced = true
    Zunder.progress.files = { done = position, total = count }
end

function handlers.UpdateDownBytes(done, total)
    Zunder.progress.done = done
    Zunder.progress.total = total
end

function handlers.UpdateFinish()
    Zunder.StartGame()
end

function handlers.UpdateFail(entry, error, key)
    print("content update failed: " .. tostring(error))
    if entry == nil then
        state.listFailed = true
    else
        Zunder.StartGame()
    end
end

-- Named events from the client.
function Zunder.OnEvent(name, ...)
    Zunder.events[#Zunder.events + 1] = name
    local handler = handlers[name]
    if handler then
        handler(...)
    end
end
