-- The city sample: the city's walker passes behind the house with her label on top, minutes of traffic keep
-- moving (trips go on starting, none is lost off the map), and the walker is reported on leaving and walks again.
local shots = os.getenv("VOSSEL_SHOTS")
drive.wait(function() return CitySample ~= nil and CitySample.started end)
drive.wait(function() return drive.find("CitySample/Traffic/walkers_back/act_walker") ~= nil end, 30)
if shots then drive.shot(shots .. "/city-behind.png") end
assert(drive.find("CitySample/Traffic/traffic_top/label") ~= nil or drive.find("CitySample/Traffic/node_top/label") ~= nil,
       "the label is not in a top layer")
drive.wait(function() return drive.find("CitySample/Traffic/walkers/act_walker") ~= nil end, 30)
drive.seconds(20)
if shots then drive.shot(shots .. "/city-traffic.png") end
local trips = CitySample.trips
assert(trips >= 20, "only " .. trips .. " trips")
drive.wait(function() return CitySample.walks >= 1 end, 60)
drive.seconds(60)
assert(CitySample.trips > trips + 40, "the traffic stalled: " .. CitySample.trips .. " trips")
assert(drive.visible("CitySample/Traffic/act_walker"), "the walker did not walk again")
if shots then drive.shot(shots .. "/city-later.png") end
print("city ok")
