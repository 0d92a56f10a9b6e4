-- A bare hint card.
return popup {
    name = "GuidPop", title = "Tip", height = 420,
    components = { component("minigame_6.GuidPop") },
    children = {
        label { name = "txt_content", text = "Drag a piece onto the board.", fontSize = 32, box = { 540, 50 },
                position = { 0, 0, 0 } },
    },
}
