-- The city sample: minutes of traffic keep moving (trips go on starting, no car is lost off the map), and the
-- city's walker crosses town and is reported on leaving.
local shots = os.getenv("VOSSEL_SHOTS")
drive.wait(function() return CitySample ~= nil and CitySample.started end)
local traffic = drive.find("CitySample/Traffic"):GetComponent(typeof(CityTraffic))
drive.seconds(20)
if shots then drive.shot(shots .. "/city-traffic.png") end
local trips = CitySample.trips
assert(trips >= 20, "only " .. trips .. " trips in 20 s")
drive.wait(function() return CitySample.walks >= 1 end, 60)
drive.seconds(60)
assert(CitySample.trips > trips + 40, "the traffic stalled: " .. CitySample.trips .. " trips")
if shots then drive.shot(shots .. "/city-later.png") end
print("city ok")
