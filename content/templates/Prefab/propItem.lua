-- The tutorial's gift of three rotate props, flying onto the prop button.
return group {
    name = "propItem", size = { 200, 200 },
    children = {
        image { name = "img_glow", sprite = "tcommon/glow", size = { 320, 320 }, color = "#9BD0FFAA" },
        image { name = "img_bg", sprite = "tcommon/btn_blue", sliced = true, size = { 180, 180 } },
        image { name = "img_icon", sprite = "tcommon/icon_rotate", size = { 120, 120 }, position = { 0, 8, 0 } },
        label { name = "txt_count", text = "x3", fontSize = 48, color = gold, box = { 120, 60 },
                position = { 52, -62, 0 } },
    },
}
