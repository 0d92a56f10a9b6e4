-- A drink crate over a board cell: the count shows the hits it has left.
local function count(n)
    return image { name = "img_" .. n, sprite = "tgamepanel/target_type3", size = { 84, 84 }, active = false,
                   children = { label { name = "txt", text = tostring(n), fontSize = 30, color = "#FFFFFF",
                                        box = { 40, 40 }, position = { 26, -26, 0 } } } }
end
local counts = {}
for n = 1, 4 do
    counts[n] = count(n)
end
return node {
    name = "Obstacle_Drink", rect = true, size = { 84, 84 },
    components = { component("minigame_6.ObstacleDrink") },
    children = counts,
}
