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

-- The road: gate kind, distance along the road and the enemy count of a fight.
local ROAD = {
    { "gate_buff", 420 }, { "gate_minus", 900 }, { "gate_buff", 1400 }, { "gate_super1", 1900, 6 },
    { "gate_buff", 2400 }, { "gate_complete", 3000 },
}
local PARKED = Vector2.New(0, -1000)  -- gates wait off screen until the road brings them into view

local function place_gates()
    RunnerSample.gates = {}
    for _, entry in ipairs(ROAD) do
        local gate = Object.Instantiate(kinds:Find(entry[1]).gameObject, area:Find("Runner"), false)
        gate.name = entry[1]
        gate:SetActive(true)
        local rect = gate:GetComponent(typeof(RectTransform))
        rect.anchoredPosition = PARKED
        runner:AddMove(rect, entry[2], entry[3] or 0)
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
