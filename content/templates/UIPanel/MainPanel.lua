-- The home screen: the title, the three ways into the game, the coin counter and the top-bar buttons.
local function dot(active)
    return image { name = "img_dot", sprite = "tcommon/dot", size = { 40, 40 },
                   position = { 150, 52, 0 }, active = active }
end

return group {
    name = "MainPanel",
    anchor = "stretch",
    components = { component("minigame_6.MainPanel") },
    children = {
        group {
            name = "node_top", anchor = "topstretch", size = { 0, 140 }, pivot = { 0.5, 1 },
            children = {
                button { name = "btn_setting", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_gear",
                         anchor = "topleft", position = { 74, -70, 0 } },
                button { name = "btn_tip", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_info",
                         anchor = "topleft", position = { 190, -70, 0 } },
                button {
                    name = "node_coins", sprite = "tcommon/pill", size = { 240, 88 }, anchor = "topright",
                    position = { -144, -70, 0 },
                    children = {
                        image { name = "img_coin", sprite = "tcommon/coin", size = { 72, 72 }, position = { -90, 2, 0 } },
                        label { name = "txt_count", text = "0", fontSize = 40, color = gold, box = { 150, 60 },
                                position = { 22, 2, 0 } },
                    },
                },
            },
        },
        image {
            name = "node_title", sprite = "tmain/title", size = { 580, 220 }, position = { 0, 297, 0 },
            children = { image { name = "effect_title", sprite = "tcommon/glow", size = { 700, 300 },
                                 color = "#FFFFFF55", active = false } },
        },
        button {
            name = "btn_classic", text = "Classic", size = { 460, 140 }, fontSize = 56, icon = "tcommon/icon_play",
            position = { 0, -40, 0 },
        },
        button {
            name = "btn_challenge", text = "Challenge", color = "orange", size = { 460, 120 },
            icon = "tcommon/icon_calendar", position = { 0, -200, 0 },
            children = {
                dot(true),
                group {
                    name = "node_tip", size = { 460, 60 }, position = { 0, -95, 0 }, active = false,
                    children = { label { name = "txt_tip", text = "Levels are on their way...", fontSize = 28,
                                         color = "#FFFFFF" } },
                },
            },
        },
        button {
            name = "btn_jigsaw", text = "Jigsaw", color = "pink", size = { 460, 120 }, icon = "tcommon/icon_puzzle",
            position = { 0, -360, 0 }, children = { dot(false) },
        },
        group {
            name = "node_jigsawlock", size = { 460, 120 }, position = { 0, -360, 0 },
            children = { image { name = "img_lock", sprite = "tcommon/btn_grey", sliced = true, size = { 460, 120 },
                                 color = "#FFFFFF",
                                 children = { label { name = "txt_lock", text = "Play Classic to unlock",
                                                      fontSize = 34, color = "#FFFFFF" } } } },
        },
        image { name = "node_finger", sprite = "tcommon/icon_hand", size = { 120, 120 }, position = { 150, -110, 0 },
                active = false, touch = false },
        group {
            name = "tuto_jigsaw", anchor = "stretch", active = false,
            children = {
                image { name = "img_mask", sprite = "tcommon/white", color = "#0B0F2ACC", anchor = "stretch" },
                button { name = "btn_jigsaw", text = "Jigsaw", color = "pink", size = { 460, 120 },
                         icon = "tcommon/icon_puzzle", position = { 0, -360, 0 } },
                image { name = "node_finger", sprite = "tcommon/icon_hand", size = { 120, 120 },
                        position = { 150, -430, 0 }, touch = false },
            },
        },
    },
}
