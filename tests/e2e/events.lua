-- Every named event the client sends to `Zunder.OnEvent`, made to happen through the shipped client (against the
-- loopback content server, which publishes a changed script bundle), each checked for its name and the kinds of
-- its arguments. An event the client can send that this host cannot make happen is listed with the reason.

-- The layout of each event: the kinds of its arguments after the name. "list" is a list object of `Vossel.Uab`
-- (Count, indexes from 0), "Uab" one entry, "Uab?" an entry or nil.
local layouts = {
    OnOrientationChanged = { "string" },
    OnATTAuthStatus = { "string" },
    OnSendEmail = { "string" },
    OnSaveImageToPhoto = { "string" },
    CaptureScreen = { "number", "string" },
    SubmitScore = { "string" },
    OnLoadAssetError = { "string" },
    onInviteLinkGenerated = { "string" },
    check_auth_result = { "boolean" },
    VerifyResourceOn = { "string" },
    UpdateReady = { "list", "number" },
    UpdateNotRequired = { "string" },
    UpdateFail = { "Uab?", "string", "string" },
    OnResVerify = { "string", "list" },
    md5_ready = { "string", "string" },
    UpdateProgress = { "number", "number", "Uab", "string" },
    UpdateDownBytes = { "number", "number", "string" },
    UpdateFinish = { "string", "string" },
    outer_game_show_banner = { "string" },
    -- The native-message bridge: (name, type, content), or (name, content) when the type is empty.
    OnNotification = { "string", "string" },
    OnLocalNotification = { "string", "string" },
    OnFireBaseMsg = { "string", "string" },
    OnOpenURL = { "string", "string" },
    OnResize = { "string" },
    OnFileAccess = { "string" },
}

-- Sent, but not from anything a script or a native message can reach on this host.
local elsewhere = {
    OnApplicationPause = "only the window's minimising pauses (the framework's tests send it)",
    FCM_TOKEN = "the desktop push service has no token to give (the framework's tests send it)",
    OnKeyFrame = "sent by a component that only templates carry (the UI kit's tests send it)",
    SwipeDir = "sent by a component that only templates carry (the UI kit's tests send it)",
}

local function kind(value)
    local t = type(value)
    if t ~= "userdata" then
        return t
    end
    local name = tostring(value)
    if name == "LiveList" then
        return "list"
    elseif name == "Vossel.Uab" then
        return "Uab"
    end
    return name
end

local function fits(expected, value)
    if expected == "Uab?" then
        return value == nil or kind(value) == "Uab"
    end
    return kind(value) == expected
end

local seen = {}
local wrong = {}
local inner = Zunder.OnEvent
Zunder.OnEvent = function(name, ...)
    local args = { n = select("#", ...), ... }
    local layout = layouts[name]
    if not layout then
        wrong[#wrong + 1] = "unlisted event " .. tostring(name)
    else
        local ok = args.n == #layout
        for i = 1, #layout do
            ok = ok and fits(layout[i], args[i])
        end
        if not ok then
            local kinds = {}
            for i = 1, args.n do
                kinds[i] = kind(args[i])
            end
            wrong[#wrong + 1] = name .. "(" .. table.concat(kinds, ", ") .. "), listed as (" ..
                                    table.concat(layout, ", ") .. ")"
        end
    end
    seen[name] = seen[name] or args
    return inner(name, ...)
end

local function await(name, seconds)
    drive.wait(function() return seen[name] ~= nil end, seconds)
    return seen[name]
end

local game = Vossel.LuaHelper.GetGameManager()

-- Platform events of the game manager, and the native messages addressed to it by method name.
game:OnDeviceOrientationChanged("Portrait")
game:OnATTAuthStatus("3")
local manager = drive.find("GameManager")
manager:SendMessage("OnSendEmail", "sent")
manager:SendMessage("OnSaveImageToPhoto", "saved")
local picture = Vossel.Util.DataPath .. "events.png"
game:CaptureScreen(7, Rect.New(0, 0, 16, 16), picture)
assert(await("CaptureScreen")[1] == 7 and seen.CaptureScreen[2] == picture)

-- Bridges.
GameBridge.Instance:SubmitScore("m1", 12)
assert(await("SubmitScore")[1]:find('"score":12', 1, true))
drive.find("AppsFlyerTrackerCallbacks"):SendMessage("onInviteLinkGenerated", "https://invite.example/x")
SignInWithApple.GetInstance():OnAuthCallback("1")
assert(await("check_auth_result")[1] == true)
drive.expect_error("OnLoadAsset--->>>no_such_bundle")
drive.expect_error(":error:cannot read")
Vossel.LuaHelper.GetResManager():LoadPrefab("no_such_bundle", "none", function() end)
await("OnLoadAssetError")

-- The native-message bridge.
local bridge = drive.find("PushNotificator")
bridge:SendMessage("OnPushNotificationsReceived", "news")
bridge:SendMessage("OnLocalNotificationsReceived", "LocalContext:daily")
Vossel.GameManager.S_PauseStamp = -1000  -- long after the last start or resume: a message, not a notification
bridge:SendMessage("OnFireBaseMsg", "awardID:7")
bridge:SendMessage("OnOpenURL", "vossel://open")
bridge:SendMessage("OnResize", "750|1334")
bridge:SendMessage("OnFileAccess", "granted")
for _, name in ipairs({ "OnNotification", "OnLocalNotification", "OnFireBaseMsg", "OnOpenURL", "OnResize",
                        "OnFileAccess" }) do
    await(name)
end
assert(seen.OnNotification[1] == "news" and seen.OnNotification[2] == "")
assert(seen.OnResize[1] == "750|1334" and seen.OnFireBaseMsg[1] == "awardID:7")

-- Content verification against the loopback server: one list into a folder of its own, its download, a list
-- that is not there, a server that does not answer and a file that is not there.
local folder = Vossel.Util.DataPath .. "events/"
local base = Vossel.AppConst.WebUrl
game:VerifyResource(base, "events/", folder, "files1.txt", "one", false, true, false)
local queue = await("OnResVerify")[2]
assert(seen.OnResVerify[1] == "one" and queue.Count >= 1, "the changed list queues its bundle")
assert(await("md5_ready")[1] == "one")
local entry = queue[0]
game:UpdateResource(queue, 0, "one")
assert(await("UpdateFinish")[1] == "DOWNLOAD_SUCCESS" and seen.UpdateFinish[2] == "one")
assert(seen.UpdateProgress[1] == 1 and seen.UpdateProgress[2] == queue.Count and seen.UpdateDownBytes ~= nil)
assert(Vossel.Util.FileExists(folder .. entry.FileName))
game:VerifyResource(base, "events/", folder, "absent.txt", "absent", false, false, false)
assert(await("UpdateNotRequired")[1] == "absent")
game:VerifyResource("http://127.0.0.1:9/", "events/", folder, "files1.txt", "silent", false, false, false)
await("UpdateFail", 30)
local listFail = seen.UpdateFail
assert(listFail[1] == nil and listFail[3] == "silent")
seen.UpdateFail = nil
local missing = Vossel.Uab.New(base .. "events/", folder, "missing.txt", 1, false)
game:UpdateResource({ missing }, 0, "missing")
assert(kind(await("UpdateFail")[1]) == "Uab" and seen.UpdateFail[3] == "missing")

-- The boot verification once more, with the file it downloaded at the start gone again: the launcher gets the
-- queue and downloads it as at a first start.
local installed = Vossel.Util.HotDataPath .. entry.FileName:gsub("^events/", "")
assert(Vossel.Util.FileExists(installed), "the boot downloaded " .. installed)
Vossel.Util.DeleteFile(installed)
seen.VerifyResourceOn, seen.UpdateFinish = nil, nil
game:VerifyResource()
await("VerifyResourceOn")
assert(await("UpdateReady")[1].Count >= 1 and seen.UpdateReady[2] == 0)
drive.wait(function() return seen.UpdateFinish ~= nil end)
assert(Vossel.Util.FileExists(installed))

-- The puzzle's loading screen asks for the banner.
GameBridge.Instance:StartGame(6, "events", "{}")
await("outer_game_show_banner")

for name in pairs(layouts) do
    assert(seen[name] ~= nil, name .. " was never sent")
end
for name in pairs(elsewhere) do
    assert(layouts[name] == nil and seen[name] == nil, name .. " is listed twice")
end
assert(#wrong == 0, table.concat(wrong, "\n"))
Zunder.OnEvent = inner
print("events ok")
