-- Prints the saved classic board as "filled " and 64 digits, 1 for a block, cells [x, y] for x, then y, from 0.
local filled = {}
for i = 1, 64 do
    filled[i] = "0"
end
for x, y, colour in (drive.pref("MAPDATA_CLASSIC") or ""):gmatch("(%d+),(%d+)_(%-?%d+)=") do
    if tonumber(colour) > 0 then
        filled[tonumber(x) * 8 + tonumber(y) + 1] = "1"
    end
end
print("filled " .. table.concat(filled))
