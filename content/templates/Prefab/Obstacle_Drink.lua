-- A drink crate over a board cell: the count shows the hits it has left.
local function count(n)
    return image { name = "img_" .. n, sprite = "tgamepanel/target_type3", size = { 84, 84 }, active = false,
                   children = { label { name = "txt", text = tostring(n), fontSize = 30, color = "#FFFFFF",
                                        box = { 40, 40 }, position = { 26, -26, 0 } } } }
end
local children = {}
for n = 1, 4 do
    children[n] = count(n)
end
-- The hit animation over the count: one clip a hit, named by the hits before and after it.
children[#children + 1] = node { name = "spine_1", rect = true, size = { 84, 84 },
                                 components = { component("ClipGraphic", { data = asset("clips/boxhit"),
                                                                           raycastTarget = false }) } }
return node {
    name = "Obstacle_Drink", rect = true, size = { 84, 84 },
    components = { component("minigame_6.ObstacleDrink") },
    children = children,
}
