-- Helpers for driver scripts that watch what reaches the scripts and the servers:
-- `local launcher = drive.include("lib/launcher.lua")`.
local launcher = {}

-- Records every event that reaches `Zunder.OnEvent`, its arguments joined by "|", into the list it answers;
-- `stop()` puts the launcher's own function back.
function launcher.recordEvents()
    local events = {}
    local onEvent = Zunder.OnEvent
    Zunder.OnEvent = function(...)
        local parts = {}
        for i = 1, select("#", ...) do
            parts[i] = tostring((select(i, ...)))
        end
        events[#events + 1] = table.concat(parts, "|")
        return onEvent(...)
    end
    return events, function() Zunder.OnEvent = onEvent end
end

-- What the loopback trace collector has received, asked through the network manager's API requests (the
-- collector answers any address below the one the harness names): one body a line.
local asked, answers = 0, {}
function launcher.collected()
    local net = NetManager.Instance
    if asked == 0 then
        net:RegisterRcvListener(function(key, result) answers[key] = result.content or "" end)
    end
    asked = asked + 1
    local key = "seen" .. asked
    local address = assert(os.getenv("VOSSEL_TRACE_SEEN"), "run under the loopback harness with --trace")
    net:RequestAPI(address .. "/", key, "", {}, nil, asked)
    drive.wait(function() return answers[key] ~= nil end)
    return answers[key]
end

-- Waits until a body the collector received matches `pattern`, and answers it.
function launcher.awaitTrace(pattern, seconds)
    local found
    drive.wait(function()
        for line in launcher.collected():gmatch("[^\n]+") do
            if line:match(pattern) then
                found = line
                return true
            end
        end
        drive.seconds(0.2)
        return false
    end, seconds)
    return found
end

return launcher
