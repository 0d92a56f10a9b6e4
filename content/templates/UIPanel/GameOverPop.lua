-- The classic result: title or new best, the score, the best, the reward box bar, the needle dial and the two
-- ways to collect. Positions of the score and box groups are set by the pop-up.
return node {
    name = "GameOverPop", rect = true, anchor = "stretch",
    components = { component("minigame_6.GameOverPop") },
    children = {
        image { name = "img_mask", sprite = "tcommon/white", color = "#0B0F2AE6", anchor = "stretch" },
        image { name = "img_card", sprite = "tcommon/card", sliced = true, color = cream, size = { 660, 930 },
                position = { 0, -25, 0 } },
        label { name = "txt_gameover", text = "Game Over", fontSize = 76, color = "#FFFFFF", box = { 600, 100 },
                position = { 0, 500, 0 } },
        group {
            -- Inside the card's top, the crown on its edge: the title reads on cream, not across the card's edge.
            name = "node_best", size = { 600, 200 }, position = { 0, 370, 0 }, active = false,
            children = {
                image { name = "spine_light", sprite = "tcommon/glow", size = { 560, 300 }, color = "#FFD93DAA",
                        touch = false },
                node { name = "spine_best", rect = true, size = { 600, 400 }, position = { 0, 70, 0 },
                       components = { component("ClipGraphic", { data = asset("clips/bestscore"),
                                                                 raycastTarget = false }) },
                       children = { image { name = "img_crown", sprite = "tcommon/crown", size = { 150, 112 },
                                            touch = false } } },
                label { name = "txt_title", text = "New Best!", fontSize = 80, color = "#E8920C", box = { 600, 100 },
                        position = { 0, -30, 0 } },
            },
        },
        group {
            name = "node_progress", size = { 560, 90 }, position = { 0, 362, 0 },
            children = {
                image { name = "img_box", sprite = "tcommon/icon_puzzle", size = { 76, 76 }, color = "#FF7AC8",
                        position = { -250, 0, 0 } },
                label { name = "txt_box", text = "Next jigsaw box", fontSize = 26, color = "#8A8FB5",
                        box = { 437, 36 }, align = 3, position = { 30, 42, 0 } },
                image { name = "img_bar_bg", sprite = "tcommon/bar_bg", sliced = true, size = { 437, 39 },
                        position = { 30, 0, 0 } },
                node {
                    name = "img_bar", rect = true, size = { 0, 31 }, anchor = { 0.5, 0.5, 0.5, 0.5 },
                    pivot = { 0, 0.5 }, position = { -184.5, 0, 0 },
                    components = { component("Image", { sprite = sprite("tcommon/bar_fill"), type = 1 }) },
                },
            },
        },
        group {
            name = "node_score", size = { 560, 200 }, position = { 0, 132, 0 },
            children = {
                label { name = "txt_content", text = "Score", fontSize = 40, color = "#3AB9F4", box = { 400, 56 },
                        outline = ink, position = { 0, 60, 0 } },
                label { name = "txt_score", text = "0", fontSize = 112, box = { 560, 170 }, position = { 0, -36, 0 } },
            },
        },
        group {
            name = "node_record", size = { 400, 80 }, position = { 0, -30, 0 },
            children = {
                image { name = "img_crown", sprite = "tcommon/crown", size = { 64, 48 }, position = { -120, 0, 0 } },
                label { name = "txt_best", text = "Best", fontSize = 36, color = "#8A8FB5", box = { 120, 50 },
                        position = { -40, 0, 0 } },
                label { name = "txt_bestscore", text = "0", fontSize = 44, color = "#E8A317", box = { 200, 56 },
                        outline = ink, align = 3, position = { 110, 0, 0 } },
            },
        },
        needle_dial { position = { 0, -190, 0 } },
        collect_button { name = "btn_continue", text = "Collect", count = "+10", position = { -145, -380, 0 } },
        collect_button { name = "btn_ads", color = "gold", text = "Multiply", video = true, count = "+20",
                         position = { 145, -380, 0 } },
        -- Right over the in-game bar's own counter, at every screen's shape.
        button {
            name = "node_coins", sprite = "tcommon/pill", size = { 240, 88 }, anchor = "topright",
            position = { -144, -70, 0 },
            children = {
                image { name = "img_icon", sprite = "tcommon/coin", size = { 72, 72 }, position = { -90, 2, 0 } },
                label { name = "txt_count", text = "0", fontSize = 40, color = gold, box = { 150, 60 },
                        position = { 22, 2, 0 } },
            },
        },
    },
}
