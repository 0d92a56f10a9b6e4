-- A star flying from its cleared cell to the star counter.
return group {
    name = "Star", size = { 72, 72 },
    children = {
        image { name = "img_glow", sprite = "tcommon/glow", size = { 120, 120 }, color = "#FFE68199" },
        image { name = "img_star", sprite = "tcommon/star", size = { 64, 64 } },
    },
}
