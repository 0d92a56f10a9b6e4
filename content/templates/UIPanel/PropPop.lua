-- The rotate-prop shop: one prop for coins or for free, used at once.
return popup {
    name = "PropPop", title = "Rotate", height = 760,
    components = { component("minigame_6.PropPop") },
    children = {
        close_button { position = { 250, 316, 0 } },
        label { name = "txt_title", text = "Out of turns", fontSize = 36, color = "#4D8DFF", box = { 540, 50 },
                position = { 0, 200, 0 } },
        image { name = "img_glow", sprite = "tcommon/glow", size = { 340, 340 }, color = "#4D8DFF55",
                position = { 0, 60, 0 } },
        image { name = "img_disc", sprite = "tcommon/btn_blue", sliced = true, size = { 170, 170 },
                position = { 0, 60, 0 },
                children = { image { name = "img_icon", sprite = "tcommon/icon_rotate", size = { 110, 110 },
                                     position = { 0, 4, 0 } } } },
        label { name = "txt_content", text = "Turn any tray piece a quarter at a time.", fontSize = 30,
                box = { 540, 50 }, position = { 0, -80, 0 } },
        coin_button { name = "btn_buy", count = "200", position = { -140, -210, 0 }, size = { 250, 120 } },
        video_button { name = "btn_video", text = "Free", position = { 140, -210, 0 }, size = { 250, 120 } },
        coin_tip { position = { 0, -320, 0 } },
    },
}
