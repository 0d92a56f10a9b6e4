-- The city sample, generated: a 3 x 3 grid of crossings with lights and a source at each road's end, the roads
-- drawn between them, a car a source in "node_vehicles", and a pavement line with the map's own walker.
local GRID, STEP, LANE, REACH = 3, 110, 9, 26
local BASE = { 375, 280 }
local UNIT = { [0] = { -1, 1 }, { -1, -1 }, { 1, -1 }, { 1, 1 } }  -- headings: up-left, down-left, down-right, up-right
local STEPS = { [0] = { 0, 1 }, { -1, 0 }, { 0, -1 }, { 1, 0 } }  -- a heading's move on the grid (di, dj)
local COLOURS = { "#FF5D6C", "#FF9F43", "#FFD93D", "#4CD97B", "#2ED3D0", "#4D8DFF", "#9B6BFF", "#FF7AC8" }

local function inside(i, j) return i >= 0 and i < GRID and j >= 0 and j < GRID end
local function centre(i, j) return { BASE[1] + STEP * (i - j), BASE[2] + STEP * (i + j) } end

-- Crossings in a fixed order: the grid, then the edges; the index is the position in that order (0-based).
local order, index = {}, {}
local function add(i, j) order[#order + 1] = { i, j }; index[i .. ":" .. j] = #order - 1 end
for i = 0, GRID - 1 do for j = 0, GRID - 1 do add(i, j) end end
for k = 0, GRID - 1 do add(k, -1); add(k, GRID); add(-1, k); add(GRID, k) end
local function idx(i, j) return index[i .. ":" .. j] end

local crosses, starts, roads = {}, {}, {}
for n, at in ipairs(order) do
    local i, j = at[1], at[2]
    local edge = not inside(i, j)
    local c = centre(i, j)
    local corners, nexts, prevs = {}, { -1, -1, -1, -1 }, { -1, -1, -1, -1 }
    for k = 0, 3 do
        local h = (k + 1) % 4
        local r = UNIT[(h + 3) % 4]
        corners[k + 1] = { c[1] - REACH * UNIT[h][1] + LANE * r[1], c[2] - REACH * UNIT[h][2] + LANE * r[2] }
    end
    for k = 0, 3 do
        local r = UNIT[(k + 3) % 4]
        corners[k + 5] = { c[1] + REACH * UNIT[k][1] + LANE * r[1], c[2] + REACH * UNIT[k][2] + LANE * r[2] }
    end
    for h = 0, 3 do
        local ni, nj = i + STEPS[h][1], j + STEPS[h][2]
        local other = idx(ni, nj)
        if other ~= nil and (inside(ni, nj) or not edge) and (not edge or inside(ni, nj)) then
            nexts[h + 1] = other
            prevs[h + 1] = other
            if n - 1 < other then
                local d = centre(ni, nj)
                local len = math.sqrt((d[1] - c[1]) ^ 2 + (d[2] - c[2]) ^ 2)
                roads[#roads + 1] = node { name = "road", rect = true, size = { len + 60, 56 },
                    position = { (c[1] + d[1]) / 2, (c[2] + d[2]) / 2, 0 },
                    rotation = { 0, 0, math.deg(math.atan2(d[2] - c[2], d[1] - c[1])) },
                    components = { component("Image", { sprite = sprite("tcity/road") }) } }
            end
        end
    end
    if edge then starts[#starts + 1] = n - 1 end
    crosses[#crosses + 1] = { outMap = edge, stateless = 0, corners = corners, nexts = nexts, prevs = prevs }
end

local function car(k)
    local colour = COLOURS[(k % #COLOURS) + 1]
    local pic = function(name, art, active)
        return image { name = name, sprite = "tcity/" .. art, size = { 36, 30 }, color = colour, active = active }
    end
    return node { name = "act_vehicle" .. k, rect = true, size = { 36, 30 }, position = { -1000, -1000, 0 },
                  components = { component("CityVehicle", { speed = 200 }) },
                  children = { pic("up", "car_up"), pic("up_shade", "car_up"), pic("down", "car_down", false),
                               pic("down_shade", "car_down", false) } }
end
local cars = {}
for k = 0, #starts - 1 do cars[#cars + 1] = car(k) end

-- The pavement: from the left edge across the middle of the city to the right edge; connectors where it meets
-- a road, so that cars yield to the walker there.
local path = { { 20, 610 }, { 130, 610, true }, { 240, 610, true }, { 320, 610 }, { 430, 610 },
               { 510, 610, true }, { 620, 610, true }, { 730, 610, true }, { 770, 610 } }
local nodes = {}
for n, p in ipairs(path) do
    nodes[n] = { pos = { p[1], p[2] }, nexts = n < #path and { n } or {}, outlets = {}, isConnector = p[3] == true,
                 isLower = false }
end

-- A drawing layer in the city's frame: the panel's lower-left corner is its origin.
function layer(name, children)
    return node { name = name, rect = true, anchor = { 0, 0, 0, 0 }, pivot = { 0, 0 }, size = { 0, 0 }, children = children }
end

return node {
    name = "CitySample",
    rect = true,
    anchor = "stretch",
    children = {
        layer("roads", roads),
        node { name = "node_hierachy", children = {
            node { name = "unit_house", components = { component("SiblingSwitchLink", {
                initTop = true, id = 0, switchesNodes = { 3, 4 },
                layerL = ref("Traffic/walkers_back", "Transform"), layerU = ref("Traffic/walkers", "Transform") }) } },
        } },
        node {
            name = "Traffic",
            rect = true,
            anchor = "stretch",
            components = { component("CityTraffic", { vehicleCrosses = crosses, vehicleStarts = starts,
                                                      walkStartBlocks = { { id = 0, corners = { 0, 1 } } },
                                                      walkNodes = nodes }) },
            children = {
                layer("walkers_back"),
                node { name = "node_vehicles", rect = true, anchor = { 0, 0, 0, 0 }, pivot = { 0, 0 }, size = { 0, 0 },
                       children = cars },
                layer("buildings", {
                    image { name = "house", sprite = "ttiles/house", size = { 110, 94 }, position = { 375, 592, 0 },
                            pivot = { 0.5, 0 } },
                    image { name = "roof", sprite = "ttiles/roof", size = { 110, 72 }, position = { 375, 640, 0 },
                            pivot = { 0.5, 0 } },
                }),
                layer("walkers", {
                    node { name = "act_walker", rect = true, size = { 32, 48 }, active = false,
                           components = { component("CityVehicle", { speed = 60, _hierachy_unit = 1,
                                                                     attached = ref("Traffic/walkers/act_walker/label", "Transform") }) },
                           children = { image { name = "pic", sprite = "tcity/walker", size = { 32, 48 } },
                                        label { name = "label", text = "Mia", fontSize = 26, color = "#FFFFFF",
                                                box = { 90, 34 }, position = { 0, 44, 0 } } } },
                }),
                layer("traffic_top"),
                layer("node_top"),
            },
        },
        label { name = "title", text = "City traffic", fontSize = 56, color = "#FFFFFF", anchor = "top", position = { 0, -90, 0 } },
        label { name = "hint", text = "", fontSize = 32, color = "#FFD93D", anchor = "top", position = { 0, -150, 0 } },
        button { name = "btn_more", text = "More cars", color = "green", size = { 320, 110 }, anchor = "bottom",
                 position = { 0, 110, 0 } },
    },
}
