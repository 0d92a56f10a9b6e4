-- Settings: sound switches, the language list, support, the legal pages and quitting.
local function link(name, text, x)
    return node {
        name = name, rect = true, size = { 250, 96 }, position = { x, -290, 0 },
        components = {
            component("Text", { text = text, fontSize = 30, color = "#4D8DFF", font = asset("fonts/Quicksand-Bold"),
                                alignment = 4, horizontalOverflow = 1, verticalOverflow = 1 }),
            component("Button", {}),
        },
    }
end

return popup {
    name = "SettingPop", title = "Settings", height = 1000,
    components = { component("minigame_6.SettingPop") },
    children = sound_rows({
        close_button { position = { 250, 436, 0 } },
        button { name = "btn_email", color = "blue", size = { 250, 104 }, position = { -135, -150, 0 },
                 text = "Support", fontSize = 34 },
        button { name = "btn_end", color = "orange", size = { 250, 104 }, position = { 135, -150, 0 },
                 text = "Quit game", fontSize = 34 },
        link("txt_privacy", "Privacy Policy", -135),
        link("txt_terms", "Terms of Use", 135),
        label { name = "txt_version", text = "V", fontSize = 26, color = "#8A8FB5", box = { 300, 40 },
                position = { 0, -400, 0 } },
    }, 300, "node_info"),
}
