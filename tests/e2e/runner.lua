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
drive.wait(function() return RunnerSample.reports[2] ~= nil end, 60)
if shots then drive.shot(shots .. "/runner-end.png") end
assert(RunnerSample.reports[2] == 8 or RunnerSample.reports[2] == 9, "the run ended with " .. tostring(RunnerSample.reports[2]))
drive.seconds(1)
drive.tap("RunnerSample/btn_replay")
drive.frames(2)
assert(drive.find("RunnerSample/Area/Runner/pc1") ~= nil, "the replay has no squad")
assert(not drive.visible("RunnerSample/btn_replay"), "the replay button stayed")
print("runner ok")
