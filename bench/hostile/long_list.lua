-- Every frame of the boot while the content server publishes a list of a hundred thousand files that it does
-- not have: the slowest frames, with the launcher's events. Run it against the loopback content server:
--   build/release/bin/vossel-loopback-drive --shipped build/release/content \
--       --replace Game.lua=tests/e2e/update/first/Game.lua --long-list 100000 -- \
--       build/release/bin/vossel-drive bench/hostile/long_list.lua
local kBudgetMs = 50
local frames = drive.boot_frames()
local order = {}
for i = 1, #frames do
    order[i] = i
end
table.sort(order, function(a, b) return frames[a] > frames[b] end)
local over = 0
for _, ms in ipairs(frames) do
    if ms > kBudgetMs then
        over = over + 1
    end
end
local slowest = {}
for i = 1, math.min(5, #order) do
    slowest[i] = string.format("frame %d: %.1f ms", order[i], frames[order[i]])
end
print(string.format("boot of %d frames, %d over %d ms; slowest %s", #frames, over, kBudgetMs,
    table.concat(slowest, ", ")))
print("launcher events: " .. table.concat(Zunder.events, " "))
