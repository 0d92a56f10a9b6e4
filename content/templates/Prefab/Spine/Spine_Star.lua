-- A star leaving its cell when the cell clears.
return group {
    name = "Spine_Star", size = { 96, 96 },
    children = {
        image { name = "img_glow", sprite = "tcommon/glow", size = { 160, 160 }, color = "#FFE681AA" },
        image { name = "img_star", sprite = "tcommon/star", size = { 80, 80 } },
    },
}
