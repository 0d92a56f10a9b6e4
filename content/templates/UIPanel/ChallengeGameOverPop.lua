-- The end of a challenge level: the goals as they stood, won or failed, the coins and the way on.
local green, red = "#3CC46B", "#E8505B"

local function goalRow()
    return group { name = "node_target", size = { 520, 140 }, position = { 0, 10, 0 },
                   components = { component("HorizontalLayoutGroup", { spacing = 30, childAlignment = 4,
                                                                       childForceExpandWidth = false,
                                                                       childForceExpandHeight = false }) } }
end

local function scoreBar(path)
    return group {
        name = "node_score", size = { 460, 120 }, position = { 0, 10, 0 }, active = false,
        children = {
            node {
                name = "node_slider", rect = true, size = { 440, 40 },
                components = { component("Slider", { minValue = 0, maxValue = 1, value = 0,
                                                     fillRect = ref(path .. "/node_score/node_slider/node_fill/img_bar",
                                                                    "RectTransform") }) },
                children = {
                    image { name = "img_bg", sprite = "tcommon/bar_bg", sliced = true, size = { 440, 40 } },
                    group {
                        name = "node_fill", size = { 432, 32 },
                        children = {
                            image { name = "img_bar", sprite = "tcommon/bar_fill", sliced = true, size = { 0, 0 } },
                            -- The target beside the bar's end and the score above its fill, read off the cream card.
                            label { name = "txt_target", text = "0", fontSize = 26, color = ink,
                                    box = { 120, 36 }, position = { 270, 0, 0 } },
                            image { name = "img_score", sprite = "tcommon/zone", sliced = true, size = { 150, 56 },
                                    color = ink, position = { 0, 46, 0 },
                                    children = { label { name = "txt_score", text = "0", fontSize = 32, color = gold,
                                                         box = { 140, 50 } } } },
                        },
                    },
                },
            },
        },
    }
end

local function reward(name, sprite, text, icon, x, y)
    return button {
        name = name, sprite = sprite, size = { 300, 120 }, position = { x, y, 0 },
        children = {
            label { name = "txt_btn", text = text, fontSize = 38, color = "#FFFFFF", position = { 0, 22, 0 } },
            group {
                name = "node_layout", size = { 200, 50 }, position = { 0, -24, 0 },
                children = {
                    image { name = "img_coin", sprite = icon, size = { 44, 44 }, position = { -40, 0, 0 } },
                    label { name = "txt_count", text = "+0", fontSize = 36, color = "#FFFFFF", box = { 120, 50 },
                            position = { 30, 0, 0 } },
                },
            },
        },
    }
end

return node {
    name = "ChallengeGameOverPop", rect = true, anchor = "stretch",
    components = { component("minigame_6.ChallengeGameOverPop") },
    children = {
        image { name = "img_mask", sprite = "tcommon/white", color = "#0B0F2ADD", anchor = "stretch" },
        -- One card behind the result, its dial and its buttons, as on the classic result.
        -- The win's rays shine from behind the card, so that they do not wash out what it says.
        image { name = "spine_light", sprite = "tgamepanel/rays", size = { 900, 900 }, color = "#FFE68155",
                position = { 0, 330, 0 }, active = false },
        image { name = "img_card", sprite = "tcommon/card", sliced = true, color = cream, size = { 660, 930 },
                position = { 0, -25, 0 } },
        group {
            name = "node_success", size = { 640, 760 }, position = { 0, 160, 0 },
            children = {
                clip_graphic { name = "spine_title", data = "youwin", position = { 0, 200, 0 } },
                label { name = "txt_title", text = "Level Complete!", fontSize = 64, color = green,
                        box = { 600, 90 }, position = { 0, 200, 0 } },
                label { name = "txt_des", text = "Every goal reached", fontSize = 36, position = { 0, 120, 0 } },
                goalRow(),
                node {
                    name = "item_target", rect = true, size = { 100, 110 },
                    components = { component("minigame_6.TargetItem") },
                    children = {
                        image { name = "img_icon", sprite = "tgamepanel/block_10", size = { 72, 72 },
                                position = { 0, 14, 0 },
                                children = { image { name = "img_ice", sprite = "tgamepanel/ice", size = { 72, 72 },
                                                     active = false } } },
                        image { name = "img_highlight", sprite = "tgamepanel/block_10", size = { 72, 72 },
                                position = { 0, 14, 0 }, active = false },
                        label { name = "txt_num", text = "0", fontSize = 30, color = ink, box = { 100, 40 },
                                position = { 0, -38, 0 } },
                        image { name = "spine_tick", sprite = "tgamepanel/goal_tick", size = { 48, 48 },
                                position = { 0, -36, 0 }, active = false },
                    },
                },
                scoreBar("node_success"),
                group {
                    name = "effect_deco", size = { 10, 10 },
                    children = { clip_graphic { name = "effect_1", data = "youwin", position = { -200, 150, 0 } },
                                 clip_graphic { name = "effect_2", data = "youwin", position = { 200, 150, 0 } } },
                },
                button {
                    name = "node_coins", sprite = "tcommon/pill", size = { 240, 88 }, position = { 0, 440, 0 },
                    children = {
                        image { name = "img_icon", sprite = "tcommon/coin", size = { 72, 72 }, position = { -90, 2, 0 } },
                        label { name = "txt_count", text = "0", fontSize = 40, color = gold, box = { 150, 60 },
                                position = { 22, 2, 0 } },
                    },
                },
            },
        },
        group {
            name = "node_fail", size = { 640, 560 }, position = { 0, 160, 0 }, active = false,
            children = {
                label { name = "txt_title", text = "Level Failed", fontSize = 64, color = red, box = { 600, 90 },
                        position = { 0, 200, 0 } },
                label { name = "txt_des", text = "No more room on the board", fontSize = 36, position = { 0, 120, 0 } },
                goalRow(),
                scoreBar("node_fail"),
            },
        },
        needle_dial { position = { 0, -200, 0 } },
        collect_button { name = "btn_continue", text = "Next", position = { -145, -380, 0 } },
        collect_button { name = "btn_ads", color = "gold", text = "Multiply", video = true,
                         position = { 145, -380, 0 } },
        button { name = "btn_replay", text = "Replay", sprite = "tcommon/btn_green", size = { 360, 120 },
                 icon = "tcommon/icon_replay", position = { 0, -300, 0 } },
        group {
            name = "node_preMonth", size = { 640, 400 }, position = { 0, -300, 0 }, active = false,
            children = {
                image {
                    name = "node_coin", sprite = "tcommon/pill", sliced = true, size = { 220, 80 }, position = { 0, 120, 0 },
                    children = {
                        image { name = "img_coin", sprite = "tcommon/coin", size = { 56, 56 }, position = { -60, 0, 0 } },
                        label { name = "txt_count", text = "+0", fontSize = 40, color = gold, box = { 120, 60 },
                                position = { 30, 0, 0 } },
                    },
                },
                button { name = "btn_back", text = "Map", sprite = "tcommon/btn_blue", size = { 300, 120 },
                         position = { -164.5, 0, 0 } },
                button { name = "btn_back1", text = "Map", sprite = "tcommon/btn_blue", size = { 300, 120 },
                         position = { -164.5, 0, 0 } },
                reward("btn_next", "tcommon/btn_green", "Next", "tcommon/icon_video", 164.5, 0),
                button { name = "btn_replay", text = "Replay", sprite = "tcommon/btn_green", size = { 300, 120 },
                         position = { 164.5, 0, 0 } },
            },
        },
    },
}
