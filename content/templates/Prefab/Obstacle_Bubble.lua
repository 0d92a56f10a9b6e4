-- A bubble over a board cell: small on an empty cell, big on a filled one.
return node {
    name = "Obstacle_Bubble", rect = true, size = { 84, 84 },
    components = { component("minigame_6.ObstacleBubble", { ImgIcon = ref("img_icon", "Image") }) },
    children = { image { name = "img_icon", sprite = "tgamepanel/block_obstacle3", size = { 84, 84 } } },
}
