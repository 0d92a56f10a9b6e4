-- Scripts that change or destroy what the client is holding in the middle of its work, and values that scripts set
-- where a clamp must hold: each case once wrote freed memory, read past a list, hung or let NaN through.
local res = Vossel.LuaHelper.GetResManager()
local util = Vossel.Util
local nan = 0 / 0
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)

-- Two typed loads of one unloaded bundle in one frame, the first giving its reference back in its callback: both
-- get their asset, and the second one's reference keeps the bundle open.
local got, calls = {}, 0
res:LoadSprite("tsample", "tsample/panel", function(sprite)
    calls = calls + 1
    got[1] = sprite
    res:UnloadAssetBundle("tsample", "StreamingAssets")
end)
res:LoadSprite("tsample", "tsample/panel", function(sprite)
    calls = calls + 1
    got[2] = sprite
end)
drive.wait(function() return calls == 2 end)
assert(got[1] ~= nil and got[2] ~= nil, "a queued request got no asset")
local served
res:LoadSprite("tsample", "tsample/panel", function(sprite) served = sprite end)
assert(served ~= nil, "the bundle closed under the second request's reference")
res:UnloadAssetBundle("tsample", "StreamingAssets")
res:UnloadAssetBundle("tsample", "StreamingAssets")

-- A path shortened under a trip ends it at the new last point, once.
local walker = GameObject.New("Walker")
walker:SetActive(false)
local follow = walker:AddComponent(typeof(FollowPath))
local points = {}
for i = 1, 10 do
    points[i] = GameObject.New("Point" .. i).transform
    points[i].localPosition = Vector3.New(i * 10, 0, 0)
end
follow.pathPoints = points
follow.speed = 1200  -- half a frame a segment
local reached = 0
follow:SetReachFunc(function() reached = reached + 1 end)
walker:SetActive(true)
drive.frames(3)
assert(reached == 0, "the trip ended early")
follow.pathPoints = { points[1], points[2] }
drive.frames(3)
assert(reached == 1, "reached " .. reached .. " times")
assert(math.abs(walker.transform.localPosition.x - 20) < 1e-3, "stopped at " .. walker.transform.localPosition.x)

-- A download ends with its callback and an error whether its host is missing at the start or goes away during it.
local function host(active)
    local object = GameObject.New("DownloadHost")
    object:SetActive(active)
    return object, object:AddComponent(typeof(FollowPath))
end
local ends = {}
local function download(behaviour, tag)
    return HttpDownloader.New("offline://content/files1.txt", behaviour, function() ends[tag] = (ends[tag] or 0) + 1 end,
        0, 1, 5, false)
end
local _, idle = host(false)
local missing = download(idle, "missing")
local leaving, behaviour = host(true)
local cut = download(behaviour, "cut")
assert(cut.IsDownloading, "the download did not start")
Object.Destroy(leaving)
drive.wait(function() return ends.missing and ends.cut end)
drive.seconds(1)
for tag, d in pairs({ missing = missing, cut = cut }) do
    assert(ends[tag] == 1, tag .. ": called back " .. tostring(ends[tag]) .. " times")
    assert(not d.IsDownloading and d.error ~= nil and d.error ~= "", tag .. ": still downloading, or no error")
end

-- A body that is no picture still gives a texture, blank at its first size.
local body
HttpDownloader.New("offline://levels/block/version.txt", Vossel.LuaHelper.GetNetManager(), function(d) body = d end)
drive.wait(function() return body ~= nil end)
assert(#body.text > 0, "the version text came empty")
local texture = body.texture
assert(texture ~= nil and texture.width == 256 and texture.height == 256, "no blank texture for a text body")

-- The file members raise for a folder where a file is meant; only a missing one is answered quietly. A missing
-- source copies nothing.
local folder = util.DataPath .. "edges_folder"
util.CreateDir(folder)
assert(not pcall(util.GetFileText, folder), "a folder read as text must raise")
assert(not pcall(util.DeleteFile, folder), "a folder deleted as a file must raise")
assert(util.DirExists(folder), "the folder went")
assert(util.GetFileText(folder .. "/none.txt") == "" and util.DeleteFile(folder .. "/none.txt") == false)
local target = folder .. "/copied/out.txt"
res:ExtractFile("file://" .. folder .. "/no_source.txt", target, { "appended" })
drive.frames(5)
assert(not util.FileExists(target), "a missing source was copied")

-- Hit data that cannot be converted is refused with a log line, not raised.
local shape = GameObject.New("AlphaShape"):AddComponent(typeof(AlphaBtnImage))
for _, bad in ipairs({ { { 1, 2 }, { print } }, { { nan, 1 } }, { { 1e12, 2 } } }) do
    local ok, message = pcall(function() shape:SetAlphaData(bad) end)
    assert(ok, "SetAlphaData raised: " .. tostring(message))
end

-- An auto-press ticks first in the frame after it starts, from a tap as from a script.
local layer = drive.find("UIManager/PopLayer").transform
local probe = Object.Instantiate(drive.find("UIManager/Background"), layer)
probe.name = "AutoProbe"
local auto = probe:AddComponent(typeof(AutoBtn))
for _, how in ipairs({ "tap", "script" }) do
    local started, ticks = nil, {}
    auto:SetAutoPress(1, function() ticks[#ticks + 1] = Time.frameCount end,
        function() started = Time.frameCount end, function() end)
    if how == "tap" then
        drive.tap("PopLayer/AutoProbe")
    else
        auto:StartAuto()
    end
    drive.frames(3)
    assert(started and ticks[1] == started + 1,
        how .. ": started in frame " .. tostring(started) .. ", first tick in " .. tostring(ticks[1]))
    auto:StopAuto()
end

-- NaN written by a script lands on the low end of every clamp, and a fill or stencil on an object without a
-- rectangle leaves what it works on as it was.
local fill = Object.Instantiate(drive.find("UIManager/Background"), layer):AddComponent(typeof(SlicedFill))
local slider = GameObject.New("NanSlider"):AddComponent(typeof(Slider))
local clamps = {
    { "SlicedFill.fillAmount", function(v) fill.fillAmount = v; return fill.fillAmount end },
    { "Slider.value", function(v) slider.value = v; return slider.value end },
    { "AudioListener.volume", function(v) AudioListener.volume = v; local got = AudioListener.volume; AudioListener.volume = 1; return got end },
    { "Time.timeScale", function(v) Time.timeScale = v; local got = Time.timeScale; Time.timeScale = 1; return got end },
}
for _, case in ipairs(clamps) do
    local value = case[2](nan)
    assert(value == 0, case[1] .. " took " .. tostring(value))
end
local rang = false
Tween.Sequence():AppendInterval(nan):AppendCallback(function() rang = true end)
drive.frames(2)
assert(rang, "a sequence with a NaN interval never ends")

local plain = GameObject.New("PlainFill")
plain:AddComponent(typeof(Image)).sprite = drive.find("UIManager/Background"):GetComponent(typeof(Image)).sprite
local cutter = plain:AddComponent(typeof(SlicedFill))
local mesh = VertexHelper.New()
for _, corner in ipairs({ { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 } }) do
    mesh:AddVert(Vector3.New(corner[1], corner[2], 0), Color.New(1, 1, 1, 1), Vector2.New(corner[1], corner[2]))
end
mesh:AddTriangle(0, 1, 2)
mesh:AddTriangle(2, 3, 0)
cutter:ModifyMesh(mesh)
assert(mesh.currentVertCount == 4, "the mesh was rebuilt: " .. mesh.currentVertCount .. " vertices")
local stencil = GameObject.New("PlainStencil"):AddComponent(typeof(MaskStencil))
stencil.mask_width = 120
stencil:Init(Vector2.New(10, 10), 2, 2)
assert(stencil.Mask_Scale == 0, "a stencil without a rectangle took the scale " .. tostring(stencil.Mask_Scale))
Object.Destroy(probe)
Object.Destroy(fill.gameObject)

-- A panel whose template load the asset loader dropped (cleared) opens at its next show.
local panels = drive.find("UIManager"):GetComponent(minigame_6.UIManager)
local loader = drive.find("ResourceManager (Singleton)"):GetComponent(minigame_6.ResourceManager)
panels:ShowUI(101)
loader:Clear()
drive.seconds(0.5)
assert(not drive.visible("PausePop/node_info"), "the dropped load still opened the panel")
panels:ShowUI(101)
drive.wait(function() return drive.visible("PausePop/node_info") end)
drive.seconds(0.5)
drive.tap("PausePop/btn_close")
drive.wait(function() return not drive.visible("PausePop/node_info") end)
print("script edges ok")
