-- What the network layer's shipped client wires, against a loopback trace collector: the launch trace, the
-- puzzle tracer's events and a script's post leave the device through the form POST, and the first scene's
-- receiver turns each native message of the platform into an event for the launcher.
local launcher = drive.include("lib/launcher.lua")
local seenAddress = assert(os.getenv("VOSSEL_TRACE_SEEN"), "run under the loopback harness with --trace")

local fields = "^message=event_time:%d+,app_ver:1%.0%.0,os:.-,device_id:%x+,custom:[12],model:.-,sysRelease:.-,"
local traces = {
    { what = "the launch trace", pattern = fields .. "event:open_splash_screen, arg:[12]$" },
    { what = "the home screen's tracer event", pattern = fields .. "event:open_lobby_page, arg:%[Network, [12]%]$" },
    { what = "a classic start's tracer event", pattern = fields .. "event:classic_start_game, arg:%[color, ",
      play = function()
          drive.tap("MainPanel/btn_classic")
          drive.wait(function() return drive.visible("GamePanel/node_map") end)
      end },
}
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
for _, t in ipairs(traces) do
    if t.play then
        t.play()
    end
    assert(pcall(launcher.awaitTrace, t.pattern),
           t.what .. " never reached the collector, which has:\n" .. launcher.collected())
end

-- A script's post with a callback: sent, answered, and the next one is not refused.
local posted = {}
local gm = Vossel.LuaHelper.GetGameManager()
for i = 1, 2 do
    local url = seenAddress:gsub("/seen$", "/post" .. i)
    gm:PostData(url, "message=from_script_" .. i, function(answer) posted[#posted + 1] = answer end)
    drive.wait(function() return #posted == i end)
end
assert(table.concat(posted, ",") == "success,success", "posts answered " .. table.concat(posted, ","))
launcher.awaitTrace("^message=from_script_2$")

-- Native messages, as the platform sends them to the scene object "PushNotificator".
local events = launcher.recordEvents()
local receiver = drive.find("PushNotificator")
assert(receiver and receiver:GetComponent("PushNotificator"), "the first scene's receiver has no component")
local scaler = drive.find("UIRoot"):GetComponent(typeof(CanvasScaler))
local messages = {
    { "OnPushNotificationsReceived", "gift", "OnNotification|gift|" },
    { "OnLocalNotificationsReceived", "LocalContext:daily", "OnLocalNotification|LocalContext:daily|" },
    { "OnLocalNotificationsReceived", "other", nil },
    { "OnFireBaseMsg", "awardID:7", "OnLocalNotification|LocalContext:awardID:7|" },  -- just brought back
    { "OnFireBaseMsg", "gift:7", nil },
    { "OnOpenURL", "https://vossel.example/x", "OnOpenURL|https://vossel.example/x|" },
    { "OnFileAccess", "granted", "OnFileAccess|granted" },
    { "OnResize", "800|1400", "OnResize|800|1400" },
}
-- Brought back just now: a promotional message is the one the player tapped.
drive.minimise(true)
drive.frames(2)
drive.minimise(false)
drive.frames(2)
for _, m in ipairs(messages) do
    local before = #events
    receiver:SendMessage(m[1], m[2])
    drive.frames(3)
    local got = events[before + 1]
    assert(got == m[3], m[1] .. "(" .. m[2] .. ") gave " .. tostring(got) .. ", not " .. tostring(m[3]))
end
local size = scaler.referenceResolution
assert(size.x == 800 and size.y == 1400, "the resize gave " .. tostring(size))

-- A size that is no size changes nothing and tells no one.
for _, bad in ipairs({ "nan|nan", "inf|1334", "0|1334", "750|-1", "750" }) do
    drive.expect_error("OnResize: the size")
    receiver:SendMessage("OnResize", bad)
    drive.frames(2)
    size = scaler.referenceResolution
    assert(size.x == 800 and size.y == 1400, bad .. " changed the size to " .. tostring(size))
    assert(not (events[#events] or ""):find(bad, 1, true), bad .. " reached the launcher")
end
print("wired net ok")
