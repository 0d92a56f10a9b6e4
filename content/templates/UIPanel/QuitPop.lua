-- The question before the application closes.
return popup {
    name = "QuitPop", title = "Leaving?", height = 560,
    components = { component("minigame_6.QuitPop") },
    children = {
        label { name = "txt_content", text = "Your coins and best score are saved.", fontSize = 32,
                box = { 540, 50 }, position = { 0, 100, 0 } },
        label { name = "txt_content2", text = "Come back soon!", fontSize = 32, box = { 540, 50 },
                position = { 0, 50, 0 } },
        button { name = "btn_resume", text = "Stay", size = { 250, 112 }, position = { 135, -120, 0 } },
        button { name = "btn_end", text = "Quit", color = "orange", size = { 250, 112 }, position = { -135, -120, 0 } },
    },
}
