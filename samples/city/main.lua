-- City traffic: cars enter at the road ends, wait for their lights, keep their distance and leave at another
-- end to come back later; the city's own walker crosses the roads, and the cars stop for her.
local ui_root = Launch.InputRoot()
local sample = Launch.Instantiate("templates/samples/city_ui", ui_root.transform)
local traffic = sample.transform:Find("Traffic"):GetComponent(typeof(CityTraffic))
local walkers = sample.transform:Find("Traffic/walkers")
local hint = sample.transform:Find("hint"):GetComponent(typeof(Text))

CitySample = { trips = 0, walks = 0, per_source = 1 }

local function walk()
    traffic:WalkerBorn({ 1 }, walkers)
end

traffic:SetVehicleCallback(function(tag, walker)
    if walker ~= nil then
        CitySample.walks = CitySample.walks + 1
        CitySample.walk_again = true  -- another stroll across town, once she has left
    else
        CitySample.trips = CitySample.trips + 1
    end
    hint.text = CitySample.trips .. " trips, " .. CitySample.walks .. " walks"
end, function()
    if not CitySample.started then
        CitySample.started = true
        CitySample.per_source = 3
        traffic:AddVehicles(3)
        walk()
    end
end)

Vossel.LuaHelper.GetLuaManager():GetLuaLooper():AddUpdate(function()
    if CitySample.walk_again then
        CitySample.walk_again = false
        walk()
    end
end, nil)

sample.transform:Find("btn_more"):GetComponent(typeof(Button)).onClick:AddListener(function()
    CitySample.per_source = CitySample.per_source + 1
    traffic:AddVehicles(CitySample.per_source)
end)
