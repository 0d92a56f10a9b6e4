-- The revive offer: a countdown with its bar, a coin price and a free button.
return popup {
    name = "RevivePop", title = "Keep playing?", height = 820,
    components = { component("minigame_6.RevivePop") },
    children = {
        image { name = "img_glow", sprite = "tcommon/glow", size = { 420, 420 }, color = "#FFC93C66",
                position = { 0, 150, 0 } },
        image { name = "img_heart", sprite = "tcommon/icon_heart", size = { 200, 200 }, position = { 0, 150, 0 } },
        node { name = "spine_effect", rect = true, size = { 320, 320 }, position = { 0, 150, 0 },
               components = { component("ClipGraphic", { data = asset("clips/daojishi"), raycastTarget = false }) } },
        label { name = "txt_countdown", text = "5", fontSize = 84, color = "#FFFFFF", box = { 160, 110 },
                position = { 0, 160, 0 } },
        label { name = "txt_des", text = "No room left for your pieces!", fontSize = 32,
                box = { 540, 50 }, position = { 0, -10, 0 } },
        image { name = "img_bar_bg", sprite = "tcommon/bar_bg", sliced = true, size = { 460, 40 },
                position = { 0, -80, 0 } },
        node {
            name = "progress_bar", rect = true, size = { 452, 32 }, position = { 0, -80, 0 },
            components = { component("Image", { sprite = sprite("tcommon/bar_long"), type = 3, fillMethod = 0,
                                                 fillAmount = 1 }) },
        },
        coin_button { name = "btn_buy", countName = "txt_btn", count = "500", position = { -140, -230, 0 },
                      size = { 250, 120 } },
        video_button { name = "btn_ads", text = "Free", position = { 140, -230, 0 }, size = { 250, 120 } },
        coin_tip { position = { 0, -340, 0 } },
    },
}
