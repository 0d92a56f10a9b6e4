-- The sample panel that the panel manager opens: its bundle "sample" holds this template and depends on the
-- bundle of the sample atlas. A tap detector counts taps; the close button closes the panel.
return popup {
    name = "SamplePanel",
    title = "Sample panel",
    card = "tsample/panel",
    height = 620,
    children = {
        label { name = "txt_count", text = "Taps: 0", fontSize = 44, position = { 0, 90, 0 } },
        label { name = "txt_beats", text = "", fontSize = 28, color = "#6B6F93", position = { 0, 30, 0 } },
        node {
            name = "btn_tap",
            rect = true,
            size = { 360, 120 },
            position = { 0, -80, 0 },
            components = {
                component("Image", { sprite = sprite("tcommon/btn_blue"), type = 1 }),
                component("ClickPointerRaw", {}),
                component("PointDownset", { Downset = { 0, -6, 0 } }),
            },
            children = { label { name = "txt", text = "Tap", fontSize = 44, color = "#FFFFFF", position = { 0, 4, 0 } } },
        },
        button { name = "btn_close", text = "Close", color = "green", position = { 0, -220, 0 } },
    },
}
