-- The stored games and counters that a killed client must leave whole, as one line of JSON in a fixed key
-- order, null for an absent one: "stored {...}". Whoever kills the client compares the store with the last
-- lines printed.
local cjson = require("cjson")

local MONTH = "_2026_3"  -- the challenge saves of the date the kill runs start on
local keys = {
    "MAPDATA_CLASSIC", "BLOCKDATA_CLASSIC", "CURRENTSCORE_Classical", "BESTSCORE_Classical",
    "CURRENTPLAYERSTEP_Classical", "TODAYBESTSCORE_Classical", "PLAYERCOINNUM", "GUIDE_STEP",
    "SAVE_PLACED_PUZZLE_INFO_0", "OWN_JIGSAW_PUZZLE_0", "GETCURRENTLEVEL" .. MONTH,
}
for _, prefix in ipairs({ "GOALDATA_CHALLENGE", "MAPDATA_CHALLENGE", "BLOCKDATACHALLENGE", "OBSTACLE_ICE_CHALLENGE",
                          "OBSTACLE_BUBBLE_CHALLENGE", "OBSTACLE_FIREWORK_CHALLENGE", "OBSTACLE_DRINK_CHALLENGE" }) do
    keys[#keys + 1] = prefix .. MONTH
end

local function line()
    local parts = {}
    for _, key in ipairs(keys) do
        local value = drive.pref(key)
        parts[#parts + 1] = cjson.encode(key) .. ":" .. (value == nil and "null" or cjson.encode(value))
    end
    return "stored {" .. table.concat(parts, ",") .. "}"
end

-- Prints the line whenever it changed, just before each frame's save: what that save writes.
local function watch()
    local last
    drive.on_save(function()
        local now = line()
        if now ~= last then
            print(now)
            last = now
        end
    end)
end

return { line = line, watch = watch }
