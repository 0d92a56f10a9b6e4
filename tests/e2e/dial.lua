-- The results' needle dials: on every frame of a sweep the multiplied reward reads the zone the needle is drawn
-- in, as a press would pay it; back_keys.lua watches both results.
local dial = {}

local function zone(x)
    if x <= -128 or x >= 125 then
        return 2
    elseif x <= -44 or x >= 44 then
        return 3
    end
    return 5
end

-- Watches `frames` frames of the dial of the pop-up at `popup`, whose component pays `coins` a multiple.
function dial.agrees(popup, coins, frames)
    local needle = drive.find(popup .. "/node_multiple/img_point").transform
    for f = 1, frames do
        drive.frames(1)
        local x = needle.localPosition.x
        local reads = drive.text(popup .. "/btn_ads/node_layout/txt_count")
        assert(reads == "+" .. zone(x) * coins,
               string.format("%s, frame %d: the needle is drawn at %.1f (x%d) and the reward reads %s", popup, f, x,
                             zone(x), tostring(reads)))
    end
end

return dial
