-- The crowd runner sample: a drag starts the run, gates come out of the distance and change the squad, and the
-- finish ends the run; the replay button starts it again.
local shots = os.getenv("VOSSEL_SHOTS")
drive.wait(function() return drive.find("RunnerSample/Area/Runner/pc1") ~= nil end)
local runner = drive.find("RunnerSample/Area/Runner"):GetComponent(typeof(ScreenFollowMangager))
assert(#RunnerSample.reports == 0, "a report before the first drag")
local centre = drive.position("RunnerSample/Area/Runner")
local x, y = centre.x, centre.y
if shots then drive.shot(shots .. "/runner-ready.png") end
drive.down(x, y)
drive.frames(1)
drive.move(x + 30, y)
drive.frames(1)
drive.move(x + 60, y)
drive.frames(2)
assert(RunnerSample.reports[1] == 0, "the first drag did not start the run")
drive.up(x + 60, y)
if shots then drive.shot(shots .. "/runner-start.png") end
-- The first gate grows out of the distance towards the squad.
local first = RunnerSample.gates[1]
drive.wait(function() return first.anchoredPosition.y > 0 and first.anchoredPosition.y < 1334 end, 20)
local low = first.anchoredPosition.y
drive.frames(10)
assert(first.anchoredPosition.y < low, "the gate does not come closer")
if shots then drive.shot(shots .. "/runner-gate.png") end

-- The hazards come out of the distance moving: the swing arm turns, the sliding arm slides, and the spinner,
-- which blocks wherever it points, takes the members that run into it.
local function gate(name)
    return drive.find("RunnerSample/Area/Runner/" .. name):GetComponent(typeof(RectTransform))
end
local function ended() return RunnerSample.reports[2] ~= nil end
local function in_view(rect) return rect.anchoredPosition.y > 0 and rect.anchoredPosition.y < 1334 end
local function members() return tonumber(drive.text("RunnerSample/Area/pc_count/txt")) end
local moves = {
    gate_rotate1 = function(arm) return arm.localEulerAngles.z end,
    gate_change1 = function(arm) return arm:GetComponent(typeof(RectTransform)).anchoredPosition.x end,
    gate_rotate2 = function(arm) return arm.localEulerAngles.z end,
}
for _, name in ipairs({ "gate_rotate1", "gate_change1", "gate_rotate2" }) do
    local rect = gate(name)
    drive.wait(function() return ended() or in_view(rect) end, 30)
    assert(not ended(), "the run ended before " .. name)
    assert(drive.visible("RunnerSample/Area/Runner/" .. name), name .. " is not shown")
    local arm = rect.transform:GetChild(0)
    local seen = {}
    for _ = 1, 4 do
        seen[#seen + 1] = moves[name](arm)
        drive.seconds(0.2)
    end
    assert(seen[1] ~= seen[2] or seen[2] ~= seen[3] or seen[3] ~= seen[4], name .. " stands still")
    if shots then drive.shot(shots .. "/runner-" .. name .. ".png") end
end
-- Steer left, so that the spinner catches only the right of the squad.
drive.down(x + 60, y)
drive.frames(1)
drive.move(x + 10, y)
drive.frames(1)
drive.move(x - 80, y)
drive.frames(2)
drive.up(x - 80, y)
local spinner = gate("gate_rotate2")
drive.wait(function() return ended() or spinner.anchoredPosition.y < 700 end, 30)
local before = members()
drive.wait(function() return ended() or spinner.anchoredPosition.y < 250 end, 30)
if shots then drive.shot(shots .. "/runner-spun.png") end
assert(not ended() and members() < before and members() > 0,
       "the spinner left " .. tostring(members()) .. " of " .. before .. "; it should take the right of the squad")

drive.wait(function() return RunnerSample.reports[2] ~= nil end, 60)
if shots then drive.shot(shots .. "/runner-end.png") end
print("the run ended with " .. tostring(RunnerSample.reports[2]))
assert(RunnerSample.reports[2] == 8 or RunnerSample.reports[2] == 9, "the run ended with " .. tostring(RunnerSample.reports[2]))
drive.seconds(1)
drive.tap("RunnerSample/btn_replay")
drive.frames(2)
assert(drive.find("RunnerSample/Area/Runner/pc1") ~= nil, "the replay has no squad")
assert(not drive.visible("RunnerSample/btn_replay"), "the replay button stayed")
print("runner ok")
