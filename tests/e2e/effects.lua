-- Every member the UI kit's text, mask, bar, drawing and effect components show to scripts is there under its name,
-- and a few of them work from a script.
-- A member is there when it reads as something, or, for a field that is empty now, when it takes its own value.
local function has(class, names)
    assert(class ~= nil, "a class is missing")
    for name in names:gmatch("%S+") do
        local there = class[name] ~= nil or pcall(function() class[name] = class[name] end)
        assert(there, tostring(name) .. " is missing")
    end
end
-- A member kept from scripts answers with an error.
local function hidden(object, names)
    for name in names:gmatch("%S+") do
        local ok, message = pcall(function() return object[name] end)
        assert(not ok and tostring(message):find("has no member", 1, true), tostring(name) .. " should not be visible")
    end
end
assert(not pcall(function() local o = GameObject.New("x"):AddComponent(typeof(CatmullPath)); o.nothing = 1 end),
       "an unknown member must not pass for a field")

local holder = GameObject.New("EffectsHolder")
local function component(class)
    return GameObject.New(tostring(class)):AddComponent(typeof(class)) or holder:GetComponent(typeof(class))
end

-- Graphics need a rectangle: they go on a copy of a screen node of the running game.
local root = drive.find("UIRoot").transform
local leaf = root
while leaf.childCount > 0 do
    leaf = leaf:GetChild(0)
end
local base = Object.Instantiate(leaf.gameObject, root)
local function ui(class)
    return Object.Instantiate(base, root):AddComponent(typeof(class))
end

has(UIEffectBatch, "SetReplaceShader WeakEffect WeakTextEffect WeakParticle")
has(component(UIEffectBatch), "SetSortingOrder BatchChildren ReBatchChildren ResetData baseOrder offsetOrder")
has(UIEffectMask, "Revert AccuStencilID")
has(ui(UIEffectMask), [[EnableUnmask SetMaskParam SetAfterReplaceMaterialCallBack useSharedMat stopBatch
    enableMask clipAlpha isRoot StencilID rectTransform]])
has(component(MaskStencil), [[Init AddMask SetStencil baseImage targetImage maskSprites lineTex maskContent
    lineContent staticReMask mask_sx mask_sy mask_width mask_height line_offset stencilID writeMask Mask_Scale]])
has(component(FocusMask), "FocusTo")
assert(UIEffectWeak == nil and StopEffectBatch == nil, "markers that only templates carry are not for scripts")
-- Write-only members take a value.
local rising = component(SkeletonMask)
rising.clipName = "shengji"
rising.switchTd = 1
rising.hideTd = 0.5
rising.maskImg = nil
ui(MaskImage).maskTex = nil
has(ui(HyperInput), "AppendMsg OnPointerClick textToShow")
has(component(ProgressBar), [[Value FillArea Bar Blink Mask minValue maxValue progressType barType _rectBar
    _rectBlink _rectMask m_Value cdStart editor cd]])
has(component(ProgressSetting), "SetProgress settings")
has(ui(MixText), "SetText GenerateText PlaceHolder SetPointClickFunc SetObjPos text itemList")
has(ui(LinksMixText), "OnPointerClick SetPointClickFunc text itemList")
has(ui(HyperText), "GenerateText EmojiPlaceHolder text emojiProtype")
has(ui(RegexHypertext), "OnClick RemoveListeners")
has(component(FlexibleJigsaw), "Init SetMask")
has(component(CornerLine), "Refresh AddLine ModifyMesh UICam LineColor LineWidth")
has(component(CatmullPath), "AddWayPoint StartMove waytrans factor sq_factor cat_timescale")
has(ScratchReceiver, "Transp")
has(component(ScratchReceiver), [[Awake Start initScratch resetTexture OnScratch SetStartFunc SetTrigger ClearAll
    Reset radius fillThreshold]])
has(component(ScreenScratcher), "SetStartFunc OnBeginDrag OnDrag receivers lerpStep isEnabled")
has(component(ColorRay), "ResetPos SetEventTag EmmitRay DOUpdate pos_start pos_end delta_progress delta_stay delta_decress")
has(component(WaterWaveEffect), "AddWavePoint A w1 w2 waveWidth waveSpeed exitTime")
has(component(UIAlphaGroup), "SetAlpha Fade")
has(component(SlicedFill), "fillAmount")
has(EnableBatch, "Batch")
has(component(EnableBatch), "DOBatch")
has(component(ParticleAnimCalc), "ReActive StartSimulate startCount stepCount range")
has(component(UITimerAdditive), "SetTimer mono_2_shader manual")

-- Plain fields read and write.
local batch = component(UIEffectBatch)
batch.baseOrder = 7
assert(batch.baseOrder == 7 and batch.offsetOrder == 1)
UIEffectBatch.SetReplaceShader("Tests/None", "Tests/Other")
assert(UIEffectMask.AccuStencilID <= 0)

local mask = component(MaskStencil)
mask.mask_width = 120
mask.stencilID = 3
assert(mask.mask_width == 120 and mask.stencilID == 3 and mask.Mask_Scale == 0)

local path = component(CatmullPath)
path.factor = 0.5
path:AddWayPoint(Vector3.New(0, 0, 0), true)
local arrived = false
path:StartMove(function() arrived = true end)
drive.frames(2)
assert(arrived, "a path with too few points arrives at once")

local wave = component(WaterWaveEffect)
wave.exitTime = 2
wave:AddWavePoint(0, 0)
assert(wave.exitTime == 2)

local card = component(ScratchReceiver)
card.radius = 4
card.fillThreshold = 0.5
assert(card.radius == 4 and math.abs(card.fillThreshold - 0.5) < 1e-6)

local fade = component(UIAlphaGroup)
fade:SetAlpha(0.5)
fade:Fade(1, 0)
drive.frames(1)

-- A white button greys out and comes back.
local button = GameObject.New("Button"):AddComponent(typeof(Image))
EnableBatch.Batch(button.gameObject, true)
assert(button:GetComponent(typeof(EnableBatch)) == nil, "enabling adds nothing")
EnableBatch.Batch(button.gameObject, false)
assert(math.abs(button.color.r - 0.6) < 1e-6, "greyed " .. tostring(button.color.r))
button:GetComponent(typeof(EnableBatch)):DOBatch(true)
assert(button.color.r == 1, "restored")

-- A beam grows, tells the scripts once that it arrived, holds and dissolves.
local heard = {}
local onEvent = Zunder.OnEvent
Zunder.OnEvent = function(name, ...)
    if name == "beam_arrived" then
        heard[#heard + 1] = select(1, ...)
    end
    return onEvent(name, ...)
end
GameObject.New("ColorRayUpdater"):AddComponent("ColorRayUpdater")  -- a helper only templates carry, named
local ray = component(ColorRay)
ray.delta_progress = 4
ray.delta_stay = 4
ray.delta_decress = 4
ray:SetEventTag("beam_arrived", 4)
drive.frames(1)
ray:EmmitRay()
drive.seconds(1)
Zunder.OnEvent = onEvent
assert(#heard == 1 and heard[1] == 4, "the beam arrived " .. #heard .. " times")

print("effects ok")
