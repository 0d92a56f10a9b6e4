-- One picture's board: the slots over a faint picture, the tray of owned pieces below, and the completion.
local BOARD_W, BOARD_H = 672, 504
local TOP_BAR, TRAY_H, TRAY_MARGIN = 164, 260, 24
-- The board sits in the middle of the room between the top bar and the tray, on every screen.
local BOARD_Y = (TRAY_H + TRAY_MARGIN - TOP_BAR) / 2
local ITEMS = 14

local items = {}
for i = 1, ITEMS do
    items[#items + 1] = node {
        name = "item_" .. i, rect = true, size = { 250, 221 }, anchor = { 0, 0.5, 0, 0.5 },
        position = { 125 + (i - 1) * 250, 0, 0 },
        components = { component("minigame_6.DraggablePuzzle", {}) },
        children = {
            image { name = "img_icon", sprite = "tjigsawui/pieces", size = { 160, 160 } },
            image { name = "img_highlight", sprite = "tjigsawui/pieces", size = { 160, 160 }, color = "#FFF3B0",
                    active = false, touch = false },
        },
    }
end

-- The board is a column of the canvas's own width; on a wider screen (3:4, a landscape window) the panel shows
-- the whole column larger, as far as the height allows, so its tray cells, a third of the column each, stay a
-- thumb's reach apart.
return node {
    name = "JigsawDetailPanel", rect = true, anchor = { 0.5, 0, 0.5, 1 }, size = { 750, 0 },
    components = { component("minigame_6.JigsawDetailPanel") },
    children = {
        top_bar { title = "Jigsaw" },
        group {
            name = "node_jigsaw", size = { BOARD_W, BOARD_H }, position = { 0, BOARD_Y, 0 },
            children = {
                image { name = "img_board", sprite = "tjigsawui/well", sliced = true, size = { BOARD_W + 28, BOARD_H + 28 },
                        touch = false },
                -- The picture, faint, shows where the pieces go.
                image { name = "img_ghost", sprite = "tjigsawui/picture", size = { BOARD_W, BOARD_H }, color = "#FFFFFF2E",
                        touch = false },
            },
        },
        node {
            name = "node_puzzle", rect = true, anchor = "bottomstretch", size = { 0, TRAY_H }, pivot = { 0.5, 0 },
            position = { 0, TRAY_MARGIN, 0 },
            components = { component("Image", { sprite = sprite("tjigsawui/well"), type = 1, color = "#FFFFFFCC" }),
                           component("CanvasGroup", {}) },
            children = {
                node {
                    name = "viewport", rect = true, anchor = "stretch",
                    components = {
                        component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                        component("RectMask2D", {}),
                        component("ScrollRect", { content = ref("node_puzzle/viewport/content", "RectTransform"),
                                                  horizontal = true, vertical = false }),
                    },
                    children = {
                        group { name = "content", size = { 750, 221 }, anchor = { 0, 0.5, 0, 0.5 }, pivot = { 0, 0.5 },
                                children = items },
                    },
                },
            },
        },
        node {
            -- The tutorial's dim reaches past the column to the screen's sides.
            name = "node_guide", rect = true, anchor = "stretch", size = { 4000, 4000 }, active = false,
            components = { component("Image", { sprite = sprite("tcommon/white"), color = "#0B0F2AB3" }) },
        },
        group { name = "node_drag", anchor = "stretch" },
        image { name = "img_finish", sprite = "tjigsawui/picture", size = { 560, 420 }, touch = false },
        clip_graphic { name = "spine_effect", data = "jigsaweffect", active = false },
        clip_graphic { name = "spine_title", data = "jigsawtitle", position = { 0, 360, 0 }, active = false },
        label { name = "txt_title", text = "Well done!", fontSize = 60, color = "#FFFFFF", box = { 480, 80 },
                position = { 0, 368, 0 }, active = false },
        button { name = "btn_continue", text = "Continue", size = { 360, 120 }, position = { 0, -400, 0 },
                 scale = { 0, 0, 0 } },
    },
}
