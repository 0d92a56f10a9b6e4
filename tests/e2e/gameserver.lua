-- The game-server connection through the real client against the loopback game server (which never answers
-- the heartbeat): six missed beats, the lost connection and a reconnection from its report; then connect, log in,
-- join, echo binary data and chat, plain and encrypted.
local net = NetManager.Instance
local reports = {}
local hooks = {}
net:RegisterRcvListener(function(cmd, ...)
    reports[#reports + 1] = { cmd = cmd, args = { ... }, t = Time.time }
    if hooks[cmd] then
        hooks[cmd](...)
    end
end)

local seen = 0
local function await(cmd)
    local found
    drive.wait(function()
        for i = seen + 1, #reports do
            if reports[i].cmd == cmd then
                found = i
                return true
            end
        end
        return false
    end)
    seen = found
    return reports[found]
end

-- The server never answers "hb": a miss 10 s after each beat, every 15 s, then the connection ends.
net:ConnectedToServer(0)
local start = await("connection").t
hooks.connectionLost = function(r)
    if r.reason == "hb-timeout" then
        hooks.connectionLost = nil
        net:ConnectedToServer(0)
    end
end
drive.seconds(101)
local due = { 25, 40, 55, 70, 85, 100 }
for count = 0, 5 do
    local miss = await("hb-timeout")
    assert(miss.args[1].count == count, "count " .. tostring(miss.args[1].count))
    local at = miss.t - start
    print(string.format("hb-timeout %d at %.2f s", count, at))
    assert(math.abs(at - due[count + 1]) < 0.2, "miss " .. count .. " at " .. at)
end
assert(await("connectionLost").args[1].reason == "hb-timeout")
await("connection")
assert(net.NetStatus == 0, "reconnected")
net:Unload()

local binary = "\0\1\2\255 bytes\0"
for _, encrypted in ipairs({ false, true }) do
    Vossel.AppConst.IsEntrypt = encrypted
    assert(net.NetStatus == 3)
    net:ConnectedToServer(0)
    assert(net.NetStatus == 1, "connecting")
    await(encrypted and "cryptoInit" or "connection")
    assert(net.NetStatus == 0, "connected")
    net:RequestLogin("mira", "pw", TypedObject.New())
    assert(await("login").args[1] == "welcome mira")
    assert(net.NetStatus == 2, "logged in")

    local where = TypedObject.New()
    where:PutText("room", "garden")
    net:SendExMessage("join", where, false)
    assert(await("roomJoin").args[1].roomId == "garden")

    local payload = TypedObject.New()
    payload:PutBytes("m", binary)
    payload:PutInt("i", 11)
    net:SendExMessage("echo", payload, true)
    local echo = await("echo")
    assert(echo.args[1] == binary and echo.args[2] == 11, "echoed bytes")

    local data = TypedObject.New()
    data:PutInt("frame", 4)
    net:SendRoomChatMessage("hi all", data)
    local chat = await("public_message").args[1]
    assert(chat.msg == "hi all" and chat.userid == "mira" and chat.frame == 4, "chat")
    net:Unload()
    assert(net.NetStatus == 3)
end

print("gameserver ok")
