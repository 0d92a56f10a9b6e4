-- Ice over a board cell: it takes one clear to melt.
return node {
    name = "Obstacle_Ice", rect = true, size = { 84, 84 },
    components = { component("Image", { sprite = sprite("tgamepanel/ice") }), component("minigame_6.ObstacleIce") },
}
