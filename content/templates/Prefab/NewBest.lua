-- The banner that slides across the board when a classic score first beats the best.
return group {
    name = "NewBest", size = { 560, 130 },
    children = {
        image { name = "img_bg", sprite = "tcommon/btn_gold", sliced = true, size = { 560, 120 } },
        image { name = "img_crown", sprite = "tcommon/crown", size = { 96, 96 }, position = { -200, 8, 0 } },
        label { name = "txt_title", text = "New Best!", fontSize = 64, color = "#FFFFFF", box = { 400, 90 },
                position = { 40, 6, 0 } },
    },
}
