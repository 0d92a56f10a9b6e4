-- More pieces: a free box of two once a day, or a classic game to fill the next box.
local function way(t)
    return image {
        name = t.name, sprite = "tjigsawui/well", sliced = true, color = "#FFFFFF", size = { 540, 200 },
        position = { 0, t.y, 0 },
        children = {
            image { name = "img_icon", sprite = t.icon, size = t.iconSize, position = { -190, 10, 0 }, touch = false },
            label { name = "txt_des", text = t.text, fontSize = 28, color = "#FFFFFF", box = { 300, 80 },
                    position = { 60, 40, 0 } },
            t.button,
            t.extra,
        },
    }
end

return node {
    name = "JigsawTipsPop", rect = true, anchor = "stretch",
    components = { component("Image", { sprite = sprite("tcommon/dim") }), component("minigame_6.JigsawTipsPop") },
    children = {
        node {
            name = "node_info", rect = true, size = { 620, 700 },
            components = { component("Image", { sprite = sprite("tcommon/card"), color = cream, type = 1 }) },
            children = {
                label { name = "title", text = "More Pieces", fontSize = 52, position = { 0, 280, 0 } },
                close_button { position = { 250, 276, 0 } },
                way {
                    name = "node_ads", y = 80, icon = "tjigsawui/box_body", iconSize = { 130, 90 },
                    text = "Free pieces, once a day",
                    button = video_button { name = "btn_go", text = "Free", size = { 230, 96 },
                                            position = { 40, -40, 0 } },
                    extra = label { name = "txt_count", text = "x2", fontSize = 40, color = gold, box = { 100, 56 },
                                    position = { -150, -55, 0 } },
                },
                way {
                    name = "node_classic", y = -160, icon = "tcommon/icon_play", iconSize = { 90, 90 },
                    text = "Fill boxes in Classic",
                    button = button { name = "btn_go", text = "Play", color = "orange", size = { 230, 96 },
                                      position = { 40, -40, 0 } },
                },
            },
        },
    },
}
