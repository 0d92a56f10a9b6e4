-- Ice over a board cell: it takes one clear to melt. The game sets the overlay 15.7 units below its cell's
-- centre, so the ice is drawn that much higher within it and covers its cube exactly.
local LOWERED = 15.7
return node {
    name = "Obstacle_Ice", rect = true, size = { 84, 84 },
    components = { component("minigame_6.ObstacleIce") },
    children = {
        image { name = "img_ice", sprite = "tgamepanel/ice", size = { 84, 84 }, position = { 0, LOWERED, 0 },
                touch = false },
    },
}
