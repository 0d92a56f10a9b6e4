-- The crowd runner: drag to start and steer the squad through count gates, a fight and the finish line.
local ui_root = Launch.InputRoot()
Launch.Instantiate("templates/samples/runner_road")
local sample = Launch.Instantiate("templates/samples/runner_ui", ui_root.transform)
local area = sample.transform:Find("Area")
local runner = area:Find("Runner"):GetComponent(typeof(ScreenFollowMangager))
local kinds = area:Find("gate_samples")
local replay = sample.transform:Find("btn_replay").gameObject
local hint = sample.transform:Find("hint"):GetComponent(typeof(Text))
local cards = area:Find("node_card").gameObject

RunnerSample = { reports = {}, gates = {} }

-- The road: gate name (its kind comes from it), distance along the road, the enemy count of a fight, and the
-- sample gate it copies when that is not the one of its name.
local ROAD = {
    { "gate_buff", 420 }, { "gate_rotate1", 800 }, { "gate_buff", 1150, 0, "gate_minus" }, { "gate_change1", 1500 },
    { "gate_rotate2", 1850 }, { "gate_buff", 2200 }, { "gate_super1", 2600, 6 }, { "gate_change2", 3000 },
    { "gate_buff", 3350 }, { "gate_complete", 3800 },
}
local PARKED = Vector2.New(0, -1000)  -- gates wait off screen until the road brings them into view
local SWING, SHUT, OPEN = 0.25, 0.7, 0.6  -- seconds: the swing arm's turn, and how long it stays shut or open
local SPIN = 1.2                          -- seconds a turn of the spinner
local SLIDE, REACH = 0.9, 200             -- seconds a sweep of a sliding arm, and how far it goes

-- The hazards move while they are on the road; their tweens end with the gate.
local ANIMATE = {
    gate_rotate1 = function(arm)
        Tween.Sequence()
            :AppendInterval(SHUT)
            :Append(Tween.LocalRotate(arm, Vector3.New(0, 0, 90), SWING))
            :AppendInterval(OPEN)
            :Append(Tween.LocalRotate(arm, Vector3.New(0, 0, 0), SWING))
            :SetLoops(-1)
    end,
    gate_rotate2 = function(arm)
        Tween.LocalRotate(arm, Vector3.New(0, 0, -360), SPIN, RotateMode.FastBeyond360)
            :SetEase(Ease.Linear):SetLoops(-1)
    end,
    gate_change1 = function(arm)
        local rect = arm:GetComponent(typeof(RectTransform))
        Tween.AnchorPosX(rect, rect.anchoredPosition.x + REACH, SLIDE):SetEase(Ease.InOutQuad):SetLoops(-1, LoopType.Yoyo)
    end,
    gate_change2 = function(arm)
        local rect = arm:GetComponent(typeof(RectTransform))
        Tween.AnchorPosX(rect, rect.anchoredPosition.x - REACH, SLIDE):SetEase(Ease.InOutQuad):SetLoops(-1, LoopType.Yoyo)
    end,
}

local function place_gates()
    RunnerSample.gates = {}
    for _, entry in ipairs(ROAD) do
        local gate = Object.Instantiate(kinds:Find(entry[4] or entry[1]).gameObject, area:Find("Runner"), false)
        gate.name = entry[1]
        gate:SetActive(true)
        local rect = gate:GetComponent(typeof(RectTransform))
        rect.anchoredPosition = PARKED
        runner:AddMove(rect, entry[2], entry[3] or 0)
        if ANIMATE[entry[1]] then
            ANIMATE[entry[1]](gate.transform:GetChild(0))
        end
        RunnerSample.gates[#RunnerSample.gates + 1] = rect
    end
end

local function on_report(code)
    RunnerSample.reports[#RunnerSample.reports + 1] = code
    if code == 0 then
        hint.text = ""
    elseif code == 8 or code == 9 then
        cards:SetActive(code == 8)
        hint.text = code == 8 and "You made it!" or "Out of runners"
        replay:SetActive(true)
    end
end

function RunnerSample.replay()
    replay:SetActive(false)
    cards:SetActive(false)
    runner:ReplayGame()
    place_gates()
    hint.text = "Drag to start and steer"
end

replay:GetComponent(typeof(Button)).onClick:AddListener(RunnerSample.replay)
runner:Init(60, on_report)
place_gates()
