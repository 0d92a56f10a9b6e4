-- The challenge month's map: a hundred level nodes winding up a tall strip, the trail between them, the month's
-- motifs beside the path, the marker of the current level and the finished-month overlay. Each month winds
-- its own way and wears its own backdrop and motif.
local levels = 100
local step = 124        -- the climb from one level to the next
local bottomSpace = 110 -- below level 1, in the map's view above the play button
local topSpace = 520    -- above level 100: the trophy
local width = 750
local backdropWidth = 2400 -- wider than any screen, so that the map's colour reaches both edges
local height = bottomSpace + (levels - 1) * step + topSpace
local band = 1400       -- one sweep of the backdrop, mirrored from band to band

-- A small deterministic random source, so that each month's decoration is the same at every build.
local function randomizer(seed)
    local state = seed
    return function(lo, hi)
        state = (state * 1103515245 + 12345) % 2147483648
        return lo + (hi - lo) * (state / 2147483648)
    end
end

-- The path of a month: where level n stands, from the strip's centre.
local function path(month)
    local sway = 170 + (month % 4) * 18
    local pace = 0.42 + (month % 5) * 0.07
    local phase = month * 0.9
    return function(n)
        local i = n - 1
        local x = sway * math.sin(i * pace + phase) + 44 * math.sin(i * 0.17 + month)
        local y = bottomSpace + i * step - height / 2
        return x, y
    end
end

local function numbered(name, sprite, n, x, y)
    local side = n % 10 == 0 and 124 or 104
    return image { name = name, sprite = sprite, size = { side, side }, position = { x, y, 0 },
                   children = { label { name = "txt_level", text = tostring(n), fontSize = n % 10 == 0 and 44 or 38,
                                        color = "#FFFFFF", box = { side, 56 }, position = { 0, 4, 0 } } } }
end

function month_map(year, month)
    local at = path(month)
    local rnd = randomizer(year * 12 + month)
    local backdrop, deco, trail, items, finish = {}, {}, {}, {}, {}
    for b = 0, math.ceil(height / band) - 1 do
        backdrop[#backdrop + 1] = image { name = "img_bg" .. b, sprite = "tbadge/mapbg_" .. month, touch = false,
                                          size = { backdropWidth, band }, position = { 0, b * band + band / 2 - height / 2, 0 },
                                          scale = { 1, b % 2 == 0 and 1 or -1, 1 } }
    end
    for n = 1, levels do
        local x, y = at(n)
        items[n] = numbered("node_" .. n, "tbadge/node", n, x, y)
        finish[n] = numbered("done_" .. n, "tbadge/node_done", n, x, y)
        trail[#trail + 1] = image { name = "well_" .. n, sprite = "tbadge/trail", touch = false,
                                    size = { 64, 64 }, color = "#FFFFFF1C", position = { x, y, 0 } }
        if n < levels then
            local nx, ny = at(n + 1)
            for k = 1, 2 do
                local t = k / 3
                trail[#trail + 1] = image { name = "dot_" .. n .. "_" .. k, sprite = "tbadge/trail", touch = false,
                                            size = { 20, 20 }, color = "#FFFFFF40",
                                            position = { x + (nx - x) * t, y + (ny - y) * t, 0 } }
            end
        end
        if n % 3 == 0 then
            local side = x > 0 and -1 or 1
            local s = rnd(70, 150)
            deco[#deco + 1] = image { name = "motif_" .. n, sprite = "tbadge/motif_" .. month, touch = false,
                                      size = { s, s }, color = string.format("#FFFFFF%02X", math.floor(rnd(26, 60))),
                                      position = { side * rnd(200, 320), y + rnd(-50, 50), 0 } }
        end
    end
    local _, top = at(levels)
    finish[#finish + 1] = group {
        name = "node_trophy", size = { 520, 200 }, position = { 0, top + 220, 0 },
        children = {
            image { name = "img_glow", sprite = "tcommon/glow", size = { 420, 300 }, color = "#FFC93C66", touch = false },
            image { name = "img_trophy", sprite = "tcommon/icon_trophy", size = { 150, 150 }, color = gold,
                    position = { 0, 30, 0 } },
            label { name = "txt_done", text = "Month complete!", fontSize = 44, color = gold, position = { 0, -80, 0 } },
        },
    }
    return node {
        name = "MonthMap_" .. year .. "_" .. month, rect = true, size = { width, height },
        anchor = { 0.5, 0, 0.5, 0 }, pivot = { 0.5, 0 },
        components = { component("minigame_6.MonthMapItem") },
        children = {
            group { name = "node_backdrop", anchor = "stretch", children = backdrop },
            group { name = "node_deco", anchor = "stretch", children = deco },
            group { name = "node_trail", anchor = "stretch", children = trail },
            group { name = "node_items", anchor = "stretch", children = items },
            group { name = "node_finish", anchor = "stretch", active = false, children = finish },
            -- The marker's pivot lies below it, so that where it is put it floats over the node it marks.
            image { name = "node_point", sprite = "tbadge/marker", size = { 72, 84 }, pivot = { 0.5, -0.4 },
                    touch = false, active = false },
        },
    }
end
