-- The band across the board when no piece fits.
return group {
    name = "Spine_OutOfMoves", size = { 750, 170 },
    children = {
        image { name = "img_band", sprite = "tcommon/white", color = "#0B0F2ACC", size = { 2000, 150 } },
        label { name = "txt_content", text = "Out of moves!", fontSize = 76, color = "#FFFFFF", box = { 700, 110 } },
    },
}
