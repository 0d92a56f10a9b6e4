-- Every member the script host exposes is callable under its name; what it keeps from scripts is not there.
local function has(class, names)
    for name in names:gmatch("%S+") do
        assert(class[name] ~= nil, tostring(name) .. " is missing")
    end
end
local function hidden(class, names)
    for name in names:gmatch("%S+") do
        -- An object answers an unknown member with an error, a class table with nil.
        local ok, value = pcall(function() return class[name] end)
        assert((ok and value == nil) or (not ok and tostring(value):find("has no member", 1, true)),
            tostring(name) .. " should not be visible")
    end
end

local U = Vossel.Util
has(U, [[Int Long Float Random Uid GetTime float_to_str int_to_str bit_shift md5 md5_data md5file base64_encode
    base64_decode AEncryptStringHex ADecryptStringHex CallMethod Log LogWarning LogError ClearMemory CheckEnvironment
    CheckRuntimeFile Child Peer GetValidChildCount ClearChild SetActiveX SetActiveY NetAvailable IsWifi SystemLanguage
    GetAndroidAdvertiserId GetIOSIDFA GetIOSIDFV SaveStorage GetStorage SelectFile RevokeURL OpenURL SaveLog
    SyncLoadProgress AdjustBoxCollider2D FadeGroup PlayVideo GetTopRaycastObject AssetsVersion DataPath HotDataPath
    StreamDataPath InitDataPath GetRelativePath AppContentPath FileExists DirExists CreateDir DeleteFile DeleteDir GetFileText GetFileLines New]])
hidden(U, [[validCertificate host_valid CAMatched ExportPublicKey EncodeLength EncodeIntegerBigEndian GenerateKey
    AEncryptString ADecryptString hexVal streamToByteArray readFully byte2str ActiveChildren Add Get ResizeCanvas]])

assert(U.Int("12") == 12 and U.Long(2.5) == 2 and math.abs(U.Float(1.234) - 1.23) < 1e-6)
assert(U.Uid("a_b") == "b" and U.bit_shift(1, 33) == 2 and U.int_to_str(5) == "5")
assert(U.md5("abc") == "900150983cd24fb0d6963f7d28e17f72" and #U.md5_data("abc") == 16)
assert(U.base64_decode(U.base64_encode("hi")) == "hi")
assert(U.ADecryptStringHex(U.AEncryptStringHex("secret", 3), 3) == "secret")
assert(U.CheckEnvironment() == true and U.CheckRuntimeFile() == 0 and U.GetStorage("k") == "")
assert(U.NetAvailable() and type(U.SystemLanguage()) == "string")
assert(U.Child(drive.find("GameManager"), "nothing") == nil)
local ok, problem = pcall(U.Int, "not a number")
assert(not ok and tostring(problem):find("Vossel.Util.Int"), tostring(problem))

has(LogWriter, "Init StartHoldingMode OnLog LuaPrint Update PurePrint CompressLog End New")
LogWriter.LuaPrint("from the surface script")
assert(U.FileExists(LogWriter.CompressLog()))

has(CoroutineAgent, "WaitForEndOfFrame DelayAction PackCoroutine WaitUntil New")
local ran = {}
CoroutineAgent.DelayAction(YieldInstruction.Frame(), function() ran.wait = true end)
CoroutineAgent.DelayAction(0.05, function() ran.seconds = true end)
CoroutineAgent.WaitForEndOfFrame(function() ran.frame = true end)
CoroutineAgent.DelayAction(nil, CoroutineAgent.PackCoroutine(nil, function() ran.step = true end))
assert(CoroutineAgent.WaitUntil(function() return false end, function() ran["until"] = true end) ~= nil)
assert(ran["until"])
drive.seconds(0.1)
assert(ran.wait and ran.seconds and ran.frame and ran.step)

local timers = Vossel.LuaHelper.GetGameManager().gameObject:GetComponent(Vossel.TimerManager)
has(timers, "StartTimer StopTimer AddTimerEvent RemoveTimerEvent StopTimerEvent ResumeTimerEvent Interval")
assert(timers.Interval == 1)

local b = Vossel.ByteBuffer.New()
b:WriteShort(258); b:WriteInt(-2); b:WriteFloat(1); b:WriteString("é"); b:WriteBytes("xy")
local r = Vossel.ByteBuffer.New(b:ToBytes())
assert(r:ReadShort() == 258 and r:ReadInt() == -2 and r:ReadFloat() == 1 and r:ReadString() == "é")
assert(r:ReadBytes() == "xy")
assert(not pcall(function() r:ReadByte() end))

assert(CommonUtils.trim_rich_string("<size=3>a</size>") == "a")
assert(CommonUtils.trim_convert_float("1,5") == 1.5)
hidden(CommonUtils, "_trim_rich_string NewObjectI HideChildren")
local p = Bezier.BezierCurve(Vector3.New(0, 0, 0), Vector3.New(2, 0, 0), 0.5)
assert(p.x == 1)

has(Vossel.LuaHelper, "GetPanelManager GetResManager GetNetManager GetSoundManager GetGameManager GetLuaManager GetType")
assert(Vossel.LuaHelper.GetType("Vossel.Util") ~= nil and Vossel.LuaHelper.GetType("Nope") == nil)
Vossel.LuaHelper.OnJsonCallFunc("{}", function(t) ran.json = t end)
assert(ran.json == "{}")

local C = Vossel.AppConst
for name in ([[PublishMode UpdateMode IsEntrypt DelayUserMode UseLocalConfig LuaByteMode LuaBundleMode ConfigVersion
    SeparateBundleClasses SeparateBundleVersions ConfigWebUrl AppsflyerKey AppsflyerAppID AppsflyerInviteOneLink
    BuglyIOS BuglyAndroid AndroidStore TRY_DOWNLOAD_TIMES DDOWNLOAD_TIMEOUT WebUrl UserId SocketPort WSSPort
    SocketAddress Zone CachedSceneBg SmartFoxDebug DebugMode SvrVersion FrameworkRoot OutAndroidStore Instance
    CONST_VALUE_PATH CONST_VALUE_ASSET_PATH AppName AppPrefix ExtName AssetDir]]):gmatch("%S+") do
    assert(C[name] ~= nil, "AppConst." .. name .. " is missing")
end
hidden(C, "BundleMaskPrefix BundleMask")
assert(C.LuaBundleMode == true and C.AppName == "Vossel" and C.Zone == "Tamber" and C.SocketPort == 9871)
assert(C.SeparateBundleVersion("Scene") == "1")
C.SetSeparateBundleVersion("Events", "4")
assert(C.SeparateBundleVersion("Events") == "4" and #C.SeparateBundleVersions == 25)
assert(C.AppsflyerKey == "Tq8wLmZr2VxKc7HdPyN4aJ")
C.UserId = "u1"
assert(C.UserId == "u1")

local game = Vossel.LuaHelper.GetGameManager()
has(game, "StartGame DoInitGame OnResourceInited CheckExtractResource CheckClearCache ClearCache InitFirebase Reloading")
assert(Vossel.GameManager.platformName == "Android" and Vossel.GameManager.channelName == "")
assert(Vossel.GameManager.isAmazon == false)

local lua = Vossel.LuaHelper.GetLuaManager()
has(lua, "InitStart RemoveLuaBundle LoadLuaBundle AddSingleTexts RefreshLuaBundle DoFile LoadPbBuffer CallFunction LuaGC Close GetLuaLooper")
assert(lua:CallFunction("string.rep", { "x", 3 })[1] == "xxx" and lua:CallFunction("no.such") == nil)
lua:LuaGC()

local bridge = GameBridge.Instance
has(bridge, "RegisterOperator Operator QualifyGame StartGame ExitGame AddLuaFunc SetText SubmitScore UserId")
bridge:RegisterOperator(6, bridge:Operator(6))
local qualified, why = bridge:QualifyGame(6, {})
assert(qualified == true and why == "")
assert(bridge.UserId == "")
local res = Vossel.LuaHelper.GetResManager()
has(res, [[Initialize UnloadMainfest UnloadLuaBundle UnloadBundle ExtractFile LoadUIPrefab LoadSpriteAtlas LoadMaterial
    LoadCustom LoadPrefab LoadSprites LoadTextAssets LoadSprite LoadLocalSpriteSync LoadAudioClip LoadVideoClip
    LoadTexture LoadFont LoadAssetBundle UnloadAssetBundle UnloadAll Log]])
hidden(res, [[LoadAsset GetRealBundleName GetLoadedAssetBundle UnloadAssetBundleInternal UnloadDependencies
    _AssetBundleManifest _AllManifests m_LoadedAssetBundles reserveAssets]])
res:Log("ignored")
res:UnloadBundle("never_loaded")
res:UnloadMainfest("NoSuchManifest")
local texts
res:LoadTextAssets("no_such_pack", { "a" }, function(t) texts = t end)
drive.expect_error("OnLoadAsset--->>>no_such_pack.vbundle")
drive.expect_error(":error:cannot read")
drive.frames(10)
assert(texts == nil, "a missing bundle calls nothing")
local picture = Vossel.Util.DataPath .. "surface.png"
local file = io.open(picture, "wb")
file:write(Texture.New(2, 1):EncodeToPNG())
file:close()
local texture
res:LoadLocalSpriteSync(picture, function(t) texture = t end, false)
drive.wait(function() return texture ~= nil end)
assert(texture.width == 2 and texture.height == 1, "the picture is " .. texture.width .. "x" .. texture.height)
local encoded = Vossel.Util.DataPath .. "surface.b64"
file = io.open(encoded, "wb")
file:write(Vossel.Util.base64_encode(Texture.New(3, 2):EncodeToPNG()))
file:close()
texture = nil
res:LoadLocalSpriteSync(encoded, function(t) texture = t end, true)
drive.wait(function() return texture ~= nil end)
assert(texture.width == 3 and texture.height == 2, "the Base64 picture is " .. texture.width .. "x" .. texture.height)

local panels = Vossel.LuaHelper.GetPanelManager()
has(panels, "CreatePanel ClosePanel ClearPanels")
hidden(panels, "panelList loadingPanels Bind")
panels:ClosePanel("NotOpen")
panels:ClearPanels()

local sound = Vossel.LuaHelper.GetSoundManager()
has(sound, [[LoadAudioClip CanPlayBackSound CanPlaySoundEffect PlayBacksound FadeBackground StopBackground
    PauseBackground UnPauseBackground SetBGMVolume Play Stop RegisterPreserveSound RegisterDuplicateSound]])
hidden(sound, "Add Get CheckPlaying cacheAudioSource audio_src sounds delay_clips")
sound:RegisterPreserveSound("x")
sound:RegisterDuplicateSound("y")
sound:PauseBackground()
sound:UnPauseBackground()
sound:StopBackground()
sound:SetBGMVolume(0.5)
assert(sound:Play("never played") == false and sound:LoadAudioClip("sounds/none") == nil)

local holder = GameObject.New("SurfaceView")
local view = holder:AddComponent(typeof(Vossel.LuaBehaviour))
has(view, "RegisterLuaTable RegisterAbName UnregisterAbName AddClick SpAddClick AddClickP SpAddClickP RemoveClick ClearClick")
hidden(view, "AddUpdate RemoveUpdate OnClick OnClickEvent CheckValid SafeRelease luaTable buttons dict_abNames")
view:RegisterLuaTable({}, true)
view:RegisterAbName("UI/Surface")
view:UnregisterAbName("surface")
view:AddClick(nil, function() end)
view:RemoveClick(holder)
view:ClearClick()
local ok, problem = pcall(function() view:AddClick(holder, function() end) end)
assert(not ok and tostring(problem):find("Button"), tostring(problem))

local tap = holder:AddComponent(typeof(ClickPointerRaw))
has(tap, "onClick restrict blockmove slideRatio SetWrapScroll SetRectScroll OnPointerDown OnPointerUp OnPointerExit")
hidden(tap, "pressed invoked rtRect slideSize pivotSize wscroll rscroll")
tap.restrict = 12
assert(tap.restrict == 12 and tap.blockmove == false and tap.slideRatio.x == 0.5)
tap:SetWrapScroll(nil)
local tapped = 0
view:AddClickP(tap, function() tapped = tapped + 1 end)
view:SpAddClickP(tap, function() tapped = tapped + 10 end)
tap.onClick:Invoke()
assert(tapped == 11, "tapped " .. tapped)

local shape = GameObject.New("SurfaceShape")
local alpha = shape:AddComponent(typeof(AlphaBtnImage))
has(alpha, "SetAlphaData SetCheckFunc IsRaycastLocationValid")
hidden(alpha, "CFGAlpha checkFunc")
alpha:SetAlphaData({ [3] = { 1, 2 } })
alpha:SetCheckFunc(function() return true end)

local press = shape:AddComponent(typeof(PointDownset))
has(press, "Downset SetForcedSet OnPointerDown OnPointerUp OnPointerEnter OnPointerExit")
hidden(press, "list_pos forcedSet DownPos")
press.Downset = Vector3.New(0, -4, 0)
press:SetForcedSet(Vector3.New(0, 0, 0), false)
-- Scripts make pointer events to hand drag handlers themselves, and components with `New`.
local event = PointerEventData.New()
event.position = Vector2.New(40, 60)
event.delta = Vector2.New(12, 0)
assert(event.position.x == 40 and event.delta.x == 12 and event.pressEventCamera == nil)
local drag = DragInterface.New()
assert(drag.gameObject.name == "DragInterface")
drag:OnBeginDrag(event)
drag:OnDrag(event)
drag:OnEndDrag(event)
local timers2 = Vossel.TimerManager.New()
local config2 = Vossel.AppConst.New()
assert(timers2.gameObject.name == "TimerManager" and config2.gameObject.name == "AppConst")
local ok2, readOnly = pcall(function() Vossel.AppConst.DebugMode = true end)
assert(not ok2 and tostring(readOnly):find("read-only", 1, true), tostring(readOnly))
assert(type(lua:GetLuaState()) == "userdata" and lua:GetLuaState().IsOpen)
-- A list the configuration holds is live: what a script writes into it stays.
C.SeparateBundleVersions[1] = "9"
assert(C.SeparateBundleVersion(C.SeparateBundleClasses[1]) == "9", "the version written through the list")
local lines = U.GetFileLines(U.DataPath .. "surface.b64")
assert(lines.Count == 1 and U.GetFileLines(U.DataPath .. "none.txt").Count == 0)
Object.Destroy(drag.gameObject)
Object.Destroy(timers2.gameObject)
Object.Destroy(config2.gameObject)
Object.Destroy(holder)
Object.Destroy(shape)
drive.frames(1)
print("surface ok")
