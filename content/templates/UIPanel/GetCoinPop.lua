-- Free coins, a few times a day.
return popup {
    name = "GetCoinPop", title = "Free Coins", height = 700,
    components = { component("minigame_6.GetCoinPop") },
    children = {
        close_button { position = { 250, 286, 0 } },
        image { name = "img_glow", sprite = "tcommon/glow", size = { 400, 400 }, color = "#FFC93C88",
                position = { 0, 90, 0 } },
        image { name = "img_coin", sprite = "tcommon/coin", size = { 170, 170 }, position = { 0, 100, 0 } },
        label { name = "txt_amount", text = "+100", fontSize = 56, color = "#E8A317", outline = ink, box = { 300, 70 },
                position = { 0, -30, 0 } },
        label { name = "txt_des", text = "Collect 100 coins, up to 10 times a day.", fontSize = 30,
                box = { 560, 50 }, position = { 0, -95, 0 } },
        video_button { name = "btn_video", text = "Collect", size = { 340, 120 }, position = { 0, -220, 0 } },
    },
}
