-- The service bridges on the desktop: each says honestly that its service is not there, and none logs an error.
local gm = Vossel.LuaHelper.GetGameManager()
assert(gm:FCM_TOKEN() == "", "a token before any came")

local events = {}
local fb = FacebookUtil.Instance
fb:RegisterRcvListener(function(event, t) events[#events + 1] = event .. ":" .. t.status end)
fb:Login()
local google = GoogleSignInUtil.Instance
google:RegisterRcvListener(function(event, status) events[#events + 1] = event .. ":" .. status end)
google:LoginGoogle()
ZendeskManager.init()

local folder = Vossel.Util.DataPath
gm:CaptureScreen(4, Rect.New(0, 0, 120, 80), folder .. "capture.jpg")
drive.frames(70)

assert(gm:FCM_TOKEN() == "", "the desktop has no push token")
local seen = table.concat(events, ",")
assert(seen == "inited:Failed,login:error", "events: " .. seen)
assert(Vossel.Util.FileExists(folder .. "capture.jpg"), "no capture")
assert(gm:DexVersion("1.2.3") == 10203, "a member of the game manager")
print("bridges ok")
