-- The sample panel opens from its bundle (which depends on the atlas bundle), takes clicks and beats, and on
-- closing gives both bundles back. A panel whose bundle is missing raises "OnLoadAssetError".
drive.wait(function() return drive.visible("SamplePanel/btn_tap") end)
drive.frames(1)
assert(SamplePanel.started, "the panel's Start did not run")
assert(drive.find("UIRoot/SamplePanel"), "the panel is not under the root canvas")

drive.tap("SamplePanel/btn_tap")
drive.tap("SamplePanel/btn_tap")
assert(drive.text("SamplePanel/txt_count") == "Taps: 2", "taps: " .. tostring(drive.text("SamplePanel/txt_count")))
local beats = SamplePanel.beats
drive.frames(5)
assert(SamplePanel.beats == beats + 5, "one beat a frame: " .. beats .. " then " .. SamplePanel.beats)
local shots = os.getenv("VOSSEL_SHOT_DIR")
if shots then drive.shot(shots .. "/panel.png") end

-- While the panel is open both bundles are loaded: loads from them are served inside the call.
local res = Vossel.LuaHelper.GetResManager()
local served
res:LoadSprite("tsample", "tsample/panel", function(sprite) served = sprite end)
assert(served and served.name ~= nil, "the atlas bundle is not loaded")
res:UnloadAssetBundle("tsample", "StreamingAssets")

drive.tap("SamplePanel/btn_close")
drive.frames(2)
assert(SamplePanel.closed, "OnDestroy did not run")
assert(drive.find("SamplePanel") == nil, "the panel is still there")
local beatsAfter = SamplePanel.beats
drive.frames(3)
assert(SamplePanel.beats == beatsAfter, "the beat went on after closing")

-- Both bundles went: loads now wait for a later frame.
local template, sprite
res:LoadUIPrefab("sample", "SamplePanel", function(t) template = t end)
res:LoadSprite("tsample", "tsample/panel", function(s) sprite = s end)
assert(template == nil and sprite == nil, "a bundle stayed loaded after the panel closed")
drive.wait(function() return template ~= nil and sprite ~= nil end)
res:UnloadAssetBundle("sample", "StreamingAssets")
res:UnloadAssetBundle("tsample", "StreamingAssets")

-- The typed loads, from the two bundles; each served load holds a reference until it is given back.
local got = {}
res:LoadPrefab("sample", "SamplePanel", function(list) got.prefab = list[1] end)
res:LoadPrefab("sample", { "SamplePanel", "Missing" }, function(list) got.prefabs = list end)
res:LoadUIPrefab("sample", "SamplePanel", GameObject.FindWithTag("UIRoot").transform, { Awake = function(t, go)
    got.instance = go
end }, function(go) got.bound = go end)
res:LoadSprites("tsample", { "tsample/panel", "tsample/dot" }, function(list) got.sprites = list end)
res:LoadSpriteAtlas("tsample", "tsample", function(list) got.atlas = list[1] end)
res:LoadTexture("tsample", "tsample", function(texture) got.texture = texture end)
res:LoadCustom(Sprite, "tsample", "tsample/dot", function(list) got.custom = list[1] end)
res:LoadAssetBundle("tsample", function(name) got.bundleName = name end, function(list) got.bundle = list end)
res:LoadAudioClip("tsample", "none", function(clip) got.clip = clip or false end)
res:LoadFont("tsample", "none", function(font) got.font = font or false end)
res:LoadVideoClip("tsample", "none", function(video) got.video = video or false end)
res:LoadMaterial("tsample", "none", function(list) got.material = list[1] == nil end)
res:LoadTextAssets("tsample", { "none" }, function(texts) got.texts = texts end)
drive.wait(function() return got.texts ~= nil and got.prefabs ~= nil and got.bound ~= nil end)
assert(got.prefab and got.prefab.name == "templates/SamplePanel", "prefab " .. tostring(got.prefab and got.prefab.name))
assert(got.prefabs[1] == got.prefab and got.prefabs[2] == nil)
assert(got.instance and got.bound == got.instance and got.instance.transform.parent.gameObject.name == "UIRoot")
assert(#got.sprites == 2 and got.sprites[2].name ~= nil and got.atlas.spriteCount == 2)
assert(got.texture.width > 0 and got.custom.name == got.sprites[2].name)
assert(type(got.bundle) == "table" and #got.bundle == 0, "a whole-bundle load hands an empty list")
assert(got.bundleName == "tsample", "the bundle callback gets the bundle's name")
assert(got.clip == false and got.font == false and got.video == false and got.material and #got.texts == 0)
Object.Destroy(got.instance)
res:UnloadAssetBundle("sample", "StreamingAssets", true, 3)
res:UnloadAssetBundle("tsample", "StreamingAssets", false, 10)
drive.frames(1)

-- A panel without a bundle: the scripts hear of it, and the name can be asked for again.
local heard = {}
local onEvent = Zunder.OnEvent
function Zunder.OnEvent(name, a, ...)
    if name == "OnLoadAssetError" then heard[#heard + 1] = a end
    return onEvent(name, a, ...)
end
drive.expect_error("OnLoadAsset--->>>nothing.vbundle")
drive.expect_error(":error:cannot read")
local panels = Vossel.LuaHelper.GetPanelManager()
panels:CreatePanel("Nothing", GameObject.FindWithTag("UIRoot").transform, {})
drive.wait(function() return #heard == 1 end)
assert(heard[1] == "nothing.vbundle at ", "heard " .. tostring(heard[1]))
panels:CreatePanel("Nothing", GameObject.FindWithTag("UIRoot").transform, {})
drive.wait(function() return #heard == 2 end)
print("panel ok")
