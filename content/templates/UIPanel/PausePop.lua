-- The in-game pause: sound switches, the language list, replay and end.
return popup {
    name = "PausePop", title = "Paused", height = 900,
    components = { component("minigame_6.PausePop") },
    children = sound_rows({
        close_button { position = { 250, 386, 0 } },
        button {
            name = "btn_replay", color = "blue", size = { 520, 112 }, position = { 0, -210, 0 },
            children = {
                group { name = "node_layout", size = { 80, 80 }, position = { -170, 4, 0 }, children = {
                    image { name = "img_icon", sprite = "tcommon/icon_replay", size = { 64, 64 } },
                    image { name = "img_ads", sprite = "tcommon/icon_video", size = { 64, 64 }, active = false },
                } },
                label { name = "txt_btn", text = "Replay", fontSize = 44, color = "#FFFFFF", position = { 30, 4, 0 } },
            },
        },
        button {
            name = "btn_end", color = "orange", size = { 520, 112 }, position = { 0, -340, 0 },
            children = {
                image { name = "img_icon1", sprite = "tcommon/icon_home", size = { 64, 64 }, position = { -170, 4, 0 } },
                image { name = "img_icon2", sprite = "tcommon/icon_calendar", size = { 64, 64 },
                        position = { -170, 4, 0 }, active = false },
                label { name = "txt_btn", text = "Save & leave", fontSize = 44, color = "#FFFFFF",
                        position = { 30, 4, 0 } },
            },
        },
    }, 240, "node_info"),
}
