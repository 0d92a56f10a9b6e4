-- A confirmation before an action that cannot be undone.
return popup {
    name = "AttentionPop", title = "Are you sure?", height = 520,
    components = { component("minigame_6.AttentionPop") },
    children = {
        label { name = "txt_content", text = "This cannot be undone.", fontSize = 32, box = { 540, 50 },
                position = { 0, 70, 0 } },
        button { name = "btn_resume", text = "Back", size = { 250, 112 }, position = { 135, -110, 0 } },
        button { name = "btn_end", text = "Yes", color = "orange", size = { 250, 112 }, position = { -135, -110, 0 } },
    },
}
