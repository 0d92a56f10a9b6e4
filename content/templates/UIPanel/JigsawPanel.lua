-- The jigsaw collection: two picture cards a row, each locked, on its way or finished, and the guides of the
-- first run (to the first picture, and back home).
local CARD_W, CARD_H = 340, 420
local ROW_H = 440
local PICTURE_Y = 52

local card = node {
    name = "item_jigsaw", rect = true, size = { CARD_W, CARD_H },
    components = { component("Image", { sprite = sprite("tcommon/card"), type = 1, color = cream }),
                   component("Button", {}) },
    children = {
        image { name = "img_well", sprite = "tjigsawui/well", sliced = true, size = { 322, 242 },
                position = { 0, PICTURE_Y, 0 } },
        group { name = "img_unfinish", size = { 322, 242 }, position = { 0, PICTURE_Y, 0 },
                children = { image { name = "img_ghost", sprite = "tjigsawui/picture", size = { 322, 242 },
                                     color = "#FFFFFF33", touch = false } } },
        image { name = "img_finish", sprite = "tjigsawui/picture", size = { 322, 242 }, position = { 0, PICTURE_Y, 0 },
                active = false },
        group {
            name = "img_lock", size = { 322, 242 }, position = { 0, PICTURE_Y, 0 },
            children = {
                image { name = "img_cover", sprite = "tjigsawui/well", sliced = true, size = { 322, 242 } },
                image { name = "img_icon", sprite = "tjigsawui/lock", size = { 90, 105 } },
            },
        },
        image { name = "progress_bg", sprite = "tcommon/bar_bg", sliced = true, size = { 236, 39 },
                position = { -32, -118, 0 } },
        image { name = "progress_bar", sprite = "tcommon/bar_fill", sliced = true, size = { 226, 29 },
                pivot = { 0, 0.5 }, position = { -145, -118, 0 } },
        label { name = "txt_progress", text = "0/6", fontSize = 30, box = { 90, 44 }, position = { 128, -118, 0 } },
        image { name = "img_completed", sprite = "tjigsawui/check", size = { 56, 56 }, position = { -92, -118, 0 },
                active = false },
        label { name = "txt_completed", text = "Completed", fontSize = 32, color = "#2E9B57", box = { 200, 44 },
                position = { 30, -118, 0 }, active = false },
    },
}

return node {
    name = "JigsawPanel", rect = true, anchor = "stretch",
    components = { component("minigame_6.JigsawPanel") },
    children = {
        top_bar { title = "Jigsaw" },
        node {
            name = "node_main", rect = true, anchor = "stretch", size = { 0, -164 }, position = { 0, -82, 0 },
            components = {
                component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                component("RectMask2D", {}),
                component("ScrollRect", { content = ref("node_main/Viewport/Content", "RectTransform"),
                                          horizontal = false, vertical = true }),
            },
            children = {
                group {
                    name = "Viewport", anchor = "stretch",
                    children = {
                        group { name = "Content", size = { 702, ROW_H * 9 }, anchor = "top", pivot = { 0.5, 1 } },
                        group {
                            name = "item_jigsaws", size = { 702, ROW_H }, anchor = "top", active = false,
                            children = {
                                group { name = "node_layout", size = { 702, CARD_H },
                                        components = { component("HorizontalLayoutGroup", {
                                            spacing = 22, childAlignment = 4, childForceExpandWidth = false,
                                            childForceExpandHeight = false }) } },
                                card,
                            },
                        },
                    },
                },
            },
        },
        node {
            name = "node_guide", rect = true, anchor = "stretch", active = false,
            components = { component("Image", { sprite = sprite("tcommon/white"), color = "#0B0F2ACC" }) },
            children = {
                button { name = "btn_back", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_back",
                         anchor = "topleft", position = { 74, -70, 0 }, active = false },
                node { name = "node_finger", rect = true, size = { 120, 120 },
                       children = { image { name = "img_finger", sprite = "tcommon/icon_hand", size = { 120, 120 },
                                            pivot = { 0.3, 0.9 }, touch = false } } },
            },
        },
    },
}
