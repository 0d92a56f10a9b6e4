-- The badge wall: a header a year and rows of months, scrolled; each badge lit once owned.
local rowWidth = 720

local badge = node {
    name = "item_badge", rect = true, size = { 170, 230 },
    components = { component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                   component("Button", {}), component("minigame_6.BadgeItem") },
    children = {
        image { name = "img_well", sprite = "tcommon/dot", size = { 170, 170 }, color = "#FFFFFF14",
                position = { 0, 26, 0 } },
        image { name = "img_icon1", sprite = "tbadge/2025_1", size = { 160, 160 }, position = { 0, 26, 0 } },
        image { name = "img_icon2", sprite = "tbadge/2025_1", size = { 160, 160 }, color = "#3B4170",
                position = { 0, 26, 0 }, active = false },
        label { name = "txt_date", text = "Jan", fontSize = 34, color = "#FFFFFF", box = { 170, 48 },
                position = { 0, -86, 0 } },
    },
}

return group {
    name = "BadgePanel",
    anchor = "stretch",
    components = { component("minigame_6.BadgePanel") },
    children = {
        image { name = "img_bg", sprite = "tcommon/bg_night", anchor = "stretch" },
        group {
            name = "node_top", anchor = "topstretch", size = { 0, 140 }, pivot = { 0.5, 1 },
            children = {
                button { name = "btn_back", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_back",
                         anchor = "topleft", position = { 74, -70, 0 } },
                label { name = "txt_title", text = "Badges", fontSize = 60, color = gold, anchor = "top",
                        position = { 0, -70, 0 } },
            },
        },
        node {
            name = "node_main", rect = true, anchor = "stretch", size = { 0, -160 }, position = { 0, -80, 0 },
            components = { component("ScrollRect", {
                content = ref("node_main/Viewport/Content", "RectTransform"),
                viewport = ref("node_main/Viewport", "RectTransform"), horizontal = false, vertical = true,
            }) },
            children = {
                node {
                    name = "Viewport", rect = true, anchor = "stretch",
                    components = { component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                                   component("RectMask2D", {}) },
                    children = {
                        node {
                            name = "Content", rect = true, anchor = "topstretch", pivot = { 0.5, 1 }, size = { 0, 0 },
                            components = {
                                component("VerticalLayoutGroup", { spacing = 18, childAlignment = 1,
                                                                   childForceExpandWidth = false,
                                                                   childForceExpandHeight = false }),
                                component("ContentSizeFitter", { verticalFit = 2 }),
                            },
                        },
                        group {
                            name = "item_top", size = { rowWidth, 100 },
                            children = {
                                image { name = "img_line", sprite = "tcommon/white", size = { 560, 4 },
                                        color = "#FFFFFF30", position = { 0, -6, 0 } },
                                image { name = "img_plate", sprite = "tcommon/pill", sliced = true, size = { 220, 76 },
                                        color = "#2A2F5B", position = { 0, -6, 0 } },
                                label { name = "txt_year", text = "2025", fontSize = 48, color = gold,
                                        position = { 0, -2, 0 } },
                            },
                        },
                        group {
                            name = "item_badges", size = { rowWidth, 240 },
                            children = {
                                group {
                                    name = "node_layout", anchor = "stretch",
                                    components = { component("HorizontalLayoutGroup", {
                                        spacing = 12, childAlignment = 4, childForceExpandWidth = false,
                                        childForceExpandHeight = false }) },
                                    children = { badge },
                                },
                            },
                        },
                    },
                },
            },
        },
    },
}
