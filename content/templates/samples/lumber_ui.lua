-- The lumber yard's buttons and its status line.
return group {
    name = "LumberSample",
    anchor = "stretch",
    children = {
        label { name = "title", text = "Lumber yard", fontSize = 56, color = "#FFFFFF", anchor = "top", position = { 0, -90, 0 } },
        label { name = "hint", text = "Baking the paths...", fontSize = 32, color = "#FFD93D", anchor = "top",
                position = { 0, -150, 0 } },
        button { name = "btn_go", text = "Nearest tree", color = "green", size = { 320, 110 }, anchor = "bottom",
                 position = { -180, 110, 0 } },
        button { name = "btn_rock", text = "Drop a rock", color = "blue", size = { 320, 110 }, anchor = "bottom",
                 position = { 180, 110, 0 } },
    },
}
