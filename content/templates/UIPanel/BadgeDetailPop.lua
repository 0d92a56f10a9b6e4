-- A month's badge up close: the badge, its month and year, and the light of a badge just won or owned.
return node {
    name = "BadgeDetailPop", rect = true, anchor = "stretch",
    components = { component("minigame_6.BadgeDetailPop") },
    children = {
        image { name = "img_bg", sprite = "tcommon/dim", anchor = "stretch" },
        node {
            name = "node_info", rect = true, size = { 600, 720 },
            components = { component("Image", { sprite = sprite("tcommon/card"), color = cream, type = 1 }) },
            children = {
                label { name = "txt_title", text = "Monthly badge", fontSize = 50, position = { 0, 290, 0 } },
                image { name = "spine_light", sprite = "tgamepanel/rays", size = { 560, 560 }, color = "#FFC93C88",
                        position = { 0, 60, 0 }, touch = false, active = false },
                image { name = "img_light", sprite = "tcommon/glow", size = { 460, 460 }, color = "#FFD93DCC",
                        position = { 0, 60, 0 }, touch = false, active = false },
                image { name = "img_icon1", sprite = "tbadge/2025_1", size = { 320, 320 }, position = { 0, 60, 0 } },
                image { name = "img_icon2", sprite = "tbadge/2025_1", size = { 320, 320 }, color = "#9A9EC0",
                        position = { 0, 60, 0 }, active = false },
                label { name = "txt_name", text = "Challenge badge", fontSize = 40, color = "#8A5A00",
                        position = { 0, -150, 0 } },
                label { name = "txt_date", text = "Jan/2025", fontSize = 46, position = { 0, -206, 0 } },
                label { name = "txt_des", text = "Win every level of a month to earn its badge.", fontSize = 26,
                        color = "#6B6F94", box = { 540, 40 }, position = { 0, -262, 0 } },
            },
        },
        close_button { position = { 262, 322, 0 } },
        button { name = "btn_share", text = "Share", color = "blue", size = { 300, 104 }, fontSize = 42,
                 position = { 0, -440, 0 } },
    },
}
