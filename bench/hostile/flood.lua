-- The client's memory through a flood of events from the game server: resident before, the peak while the
-- flood lasts and resident once it is over. Run it against the loopback game server:
--   build/release/bin/vossel-loopback-drive --shipped build/release/content -- \
--       build/release/bin/vossel-drive bench/hostile/flood.lua
local kEvents = 200000

local function megabytes(field)
    for line in io.lines("/proc/self/status") do
        local kilobytes = line:match("^" .. field .. ":%s+(%d+) kB")
        if kilobytes then
            return tonumber(kilobytes) / 1024
        end
    end
end

local net = NetManager.Instance
local delivered, lost, logged = 0, nil, false
net:RegisterRcvListener(function(cmd, ...)
    if cmd == "AdminBroadcast" then
        delivered = delivered + 1
    elseif cmd == "connectionLost" then
        lost = (...).reason
    elseif cmd == "login" then
        logged = true
    end
end)
net:ConnectedToServer(0)
drive.wait(function() return net.NetStatus == 0 end)
net:RequestLogin("mira", "pw", TypedObject.New())
drive.wait(function() return logged end)
collectgarbage("collect")
drive.frames(30)

local before = megabytes("VmRSS")
local reset = assert(io.open("/proc/self/clear_refs", "w"), "cannot reset the peak")
reset:write("5")
reset:close()
local count = TypedObject.New()
count:PutInt("count", kEvents)
net:SendExMessage("flood", count, false)
drive.wait(function() return lost ~= nil or delivered >= kEvents end, 120)
local peak = megabytes("VmHWM")
net:Unload()
collectgarbage("collect")
drive.frames(120)
local after = megabytes("VmRSS")
print(string.format("flood of %d events: %d delivered, connection %s; resident %.1f MB before, %.1f MB peak, " ..
    "%.1f MB after", kEvents, delivered, lost or "kept", before, peak, after))
