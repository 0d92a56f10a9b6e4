-- A pop-up from the kit's helpers: a card, its title and two buttons. The game's pop-ups read the same way.
return popup {
    name = "SamplePopup",
    title = "Paused",
    card = "tsample/panel",
    children = {
        button { name = "btn_resume", text = "Resume", sprite = "tsample/panel", position = { 0, 40, 0 } },
        button { name = "btn_quit", text = "Quit", sprite = "tsample/panel", position = { 0, -120, 0 } },
    },
}
