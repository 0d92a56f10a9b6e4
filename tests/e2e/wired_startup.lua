-- What the first scene, the boot and the puzzle's scene place, and the settings the client reads (run with
-- SocketPort set to 9911): each row an object, the components it must carry, and what else it must have.
local rows = {
    { "GameManager", { Vossel.Main, Vossel.LuaManager, Vossel.PanelManager, Vossel.SoundManager, Vossel.TimerManager,
                       NetManager, Vossel.ResourceManager, Vossel.GameManager } },
    { "AppsFlyerTrackerCallbacks", { AppsFlyerTrackerCallbacks } },
    { "EventProcessor", { EventProcessor } },
    { "PushNotificator", { PushNotificator } },
    { "UICamera", { Camera } },
    { "UIRoot", { Canvas, CanvasScaler, GraphicRaycaster }, tag = "UIRoot" },
    -- the puzzle's scene
    { "EventBrocast", { minigame_6.Quillet_2025.Assets.Scripts.Manager.EventBrocast } },
    { "AudioManager", { minigame_6.AudioManager } },
    { "DateChecker", { minigame_6.DateChecker } },
    { "UIManager", { Canvas, CanvasScaler, GraphicRaycaster, minigame_6.UIManager, minigame_6.GameStarter } },
    { "UIManager/Toast", { minigame_6.FloatingTextManager } },
}
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
for _, row in ipairs(rows) do
    local object = drive.find(row[1])
    assert(object, row[1] .. " is not in the scene")
    for i, class in ipairs(row[2]) do
        assert(object:GetComponent(typeof(class)), row[1] .. " has no component " .. i .. " of its row")
    end
    assert(not row.tag or object.tag == row.tag, row[1] .. " is not tagged " .. tostring(row.tag))
end

-- The attribution callbacks know the managers' object (an invite link reaches the launcher), and the boot gave
-- them the handler that keeps the install's conversion data.
local events, stop = drive.include("lib/launcher.lua").recordEvents()
local callbacks = drive.find("AppsFlyerTrackerCallbacks")
callbacks:SendMessage("onInviteLinkGenerated", "https://vossel.example/invite")
callbacks:SendMessage("onConversionDataSuccess", "{\"af_status\":\"Organic\"}")
drive.frames(3)
stop()
assert(events[1] == "onInviteLinkGenerated|https://vossel.example/invite",
       "the invite link gave " .. tostring(events[1]))
assert(AppsFlyerUtil.GetConversionData() == "{\"af_status\":\"Organic\"}",
       "conversion data " .. tostring(AppsFlyerUtil.GetConversionData()))

-- Settings the client reads, each beside the value it must have in this run.
local settings = {
    { "ExtName", Vossel.AppConst.ExtName, ".vbundle" },
    { "SocketPort", Vossel.AppConst.SocketPort, 9911 },
    { "ContentHost", Vossel.AppConst.WebUrl, "offline://content/res/" },
    { "ConfigHost", Vossel.AppConst.ConfigWebUrl, "offline://config/svrconfig.json" },
}
for _, s in ipairs(settings) do
    assert(s[2] == s[3], s[1] .. " reads " .. tostring(s[2]) .. ", not " .. tostring(s[3]))
end
print("wired startup ok")
