-- The in-game screen: the top bars of both modes, the board with its effects, the tray, the hold slot and the
-- rotate prop, the record pop-up and the templates the game copies (cells, faces, extra-score numbers).
local CELL = 84
local BOARD = 688
-- The tray keeps to the bottom edge and the board to the middle of the height: on a 750 x 1334 canvas they fill
-- the space under the top bar, and on a taller screen the board stays midway between the top bar and the tray,
-- with no empty band under the tray.
local PLAY = 0.5
local PLAY_Y = PLAY * 1334
local BOARD_Y = 707 - PLAY_Y
local function onPlay() return { 0.5, PLAY, 0.5, PLAY } end

-- A key-frame clip drawn on the canvas, hidden until played.
local function clip(t)
    return node {
        name = t.name, rect = true, size = t.size or { 10, 10 }, position = t.position, active = t.active,
        components = { component("ClipGraphic", { data = asset("clips/" .. t.data), color = t.color }) },
        children = t.children,
    }
end

-- The 64 wells of the empty board, under the cells.
local function wells()
    local children = {}
    for x = 0, 7 do
        for y = 0, 7 do
            children[#children + 1] = image { name = "well", sprite = "tgamepanel/cell", size = { CELL - 4, CELL - 4 },
                                              position = { -294 + CELL * x, -294 + CELL * y, 0 } }
        end
    end
    return group { name = "node_wells", size = { 672, 672 }, children = children }
end

-- The rotate mark in a slot's corner.
local function mark(x, y)
    return image { name = "img_prop", sprite = "tcommon/icon_rotate", size = { 52, 52 }, position = { x, y, 0 },
                   active = false }
end

-- A piece anchor: the holder of the piece's cells (the cells take the finger).
local function holder()
    return node { name = "img_block", rect = true, size = { 10, 10 },
                  components = { component("minigame_6.DraggableBlock") } }
end

-- The touch area of a slot: a press anywhere on it picks up the slot's piece.
local function backDrag()
    return { component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
             component("minigame_6.BackDrag") }
end

-- The flash under a slot as its new piece grows in ("kuai-chuxian").
local function appear()
    return node { name = "spine_appear", rect = true, size = { 170, 170 },
                  components = { component("ClipGraphic", { data = asset("clips/appear"), raycastTarget = false }) } }
end

local function slot(name, x, active)
    return node { name = name, rect = true, size = { 170, 170 }, position = { x, 0, 0 }, active = active,
                  components = backDrag(), children = { appear(), holder(), mark(62, 62) } }
end

-- The coin balance in a top bar: a plain display in the classic bar, a button in the challenge bar. Flying
-- coins land on one spot of the screen, so the coin icon sits exactly where the home screen has its own.
local function coins(name, isButton)
    return (isButton and button or image) {
        name = name, sprite = "tcommon/pill", sliced = true, size = { 240, 88 }, anchor = "topright",
        position = { -144, -70, 0 },
        children = {
            image { name = "img_coin", sprite = "tcommon/coin", size = { 72, 72 }, position = { -90, 2, 0 } },
            label { name = "txt_count", text = "0", fontSize = 40, color = gold, box = { 150, 60 },
                    position = { 22, 2, 0 } },
        },
    }
end

local classicTop = group {
    name = "node_classic_top", anchor = "topstretch", size = { 0, 290 }, pivot = { 0.5, 1 },
    children = {
        label { name = "txt_score", text = "0", fontSize = 88, color = "#FFFFFF", box = { 500, 120 }, anchor = "top",
                position = { 0, -150, 0 } },
        group {
            name = "node_record", size = { 240, 64 }, anchor = "top", position = { 0, -62, 0 },
            children = {
                image { name = "img_crown", sprite = "tcommon/crown", size = { 56, 56 }, position = { -40, 4, 0 } },
                label { name = "txt_score", text = "0", fontSize = 40, color = gold, box = { 200, 56 },
                        position = { 90, 2, 0 }, align = 3 },
            },
        },
        group {
            name = "node_progress", size = { 416, 52 }, anchor = "top", position = { 0, -240, 0 },
            children = {
                image { name = "spine_effect", sprite = "tcommon/glow", size = { 520, 110 }, color = "#6FA8FF44",
                        active = false },
                image { name = "img_track", sprite = "tgamepanel/combo_track", sliced = true, size = { 416, 52 } },
                image { name = "img_fill", sprite = "tgamepanel/img_combo1", sliced = true, size = { 0, 44 },
                        pivot = { 0, 0.5 }, position = { -204, 0, 0 } },
                image { name = "img_filltip", sprite = "tgamepanel/combo_warn", sliced = true, size = { 416, 52 },
                        active = false },
                label { name = "txt_combo", text = "Combo", fontSize = 30, color = "#7494E6", box = { 400, 44 },
                        position = { 0, 1, 0 } },
            },
        },
        coins("node_coins", false),
    },
}

local challengeTop = group {
    name = "node_challenge_top", anchor = "topstretch", size = { 0, 290 }, pivot = { 0.5, 1 }, active = false,
    children = {
        label { name = "txt_level", text = "Challenge", fontSize = 40, color = "#FFFFFF", box = { 400, 56 },
                anchor = "top", position = { 0, -62, 0 } },
        node {
            name = "node_score", rect = true, size = { 440, 40 }, anchor = "top", position = { 0, -196, 0 },
            components = { component("Slider", { minValue = 0, maxValue = 1, value = 0,
                                                 fillRect = ref("node_challenge_top/node_score/node_fill/img_bar",
                                                                "RectTransform") }) },
            children = {
                image { name = "img_bg", sprite = "tcommon/bar_bg", sliced = true, size = { 440, 40 } },
                group {
                    name = "node_fill", size = { 432, 32 },
                    children = {
                        image { name = "img_bar", sprite = "tcommon/bar_fill", sliced = true, size = { 0, 0 } },
                        label { name = "txt_target", text = "0", fontSize = 26, color = "#FFFFFF", box = { 120, 36 },
                                position = { 270, 0, 0 } },
                        image { name = "img_score", sprite = "tcommon/pill", sliced = true, size = { 150, 56 },
                                position = { 0, 46, 0 },
                                children = { label { name = "txt_score", text = "0", fontSize = 32, color = gold,
                                                     box = { 140, 50 } } } },
                    },
                },
            },
        },
        group { name = "node_layout", size = { 600, 110 }, anchor = "top", position = { 0, -230, 0 } },
        coins("node_coin", true),
    },
}

local board = group {
    name = "node_map", size = { BOARD, BOARD }, anchor = onPlay(), position = { 0, BOARD_Y, 0 },
    children = {
        image { name = "img_board", sprite = "tgamepanel/board", sliced = true, size = { BOARD + 16, BOARD + 16 } },
        wells(),
        group { name = "node_cubes", size = { 672, 672 } },
        clip { name = "spine_combo", data = "combo", size = { BOARD, BOARD }, active = false },
        image { name = "effect_deco", sprite = "tcommon/glow", size = { 900, 900 }, color = "#FFE68155", active = false },
        clip { name = "spine_clear", data = "clear", size = { BOARD, BOARD }, active = false },
        group {
            name = "node_clear", size = { 520, 140 }, active = false,
            children = {
                image { name = "img_bg", sprite = "tcommon/btn_gold", sliced = true, size = { 520, 130 } },
                label { name = "txt_clear", text = "All Clear!", fontSize = 68, color = "#FFFFFF", box = { 500, 110 },
                        position = { 0, 6, 0 } },
            },
        },
        clip { name = "spine_start", data = "start", size = { BOARD, BOARD }, active = false },
    },
}

local bottom = group {
    name = "node_bottom", anchor = "bottomstretch", size = { 0, 340 }, pivot = { 0.5, 0 },
    position = { 0, 0, 0 },
    children = {
        group {
            name = "node_block", size = { 520, 170 }, anchor = "bottom", position = { -84, 250, 0 },
            children = {
                slot("pos_1", -172), slot("pos_2", 0), slot("pos_3", 172), slot("pos_guide", 0, false),
            },
        },
        image {
            name = "node_hold", sprite = "tgamepanel/hold_slot", sliced = true, size = { 168, 168 }, anchor = "bottom",
            position = { 262, 250, 0 },
            children = {
                image { name = "img_highlight", sprite = "tgamepanel/cell_preview", size = { 172, 172 },
                        color = "#9BD0FFFF", active = false },
                label { name = "txt_hold", text = "HOLD", fontSize = 26, color = "#7C86D6", box = { 160, 36 },
                        position = { 0, -104, 0 } },
                node { name = "pos_1", rect = true, size = { 168, 168 }, components = backDrag(),
                       children = { holder() } },
                mark(64, 64),
            },
        },
        node {
            name = "node_prop", rect = true, size = { 250, 96 }, anchor = "bottom", position = { 0, 86, 0 },
            components = {
                component("Image", { sprite = sprite("tcommon/btn_blue"), type = 1 }),
                component("Button", {}),
                component("minigame_6.PropBtnCtrl"),
            },
            children = {
                image { name = "img_light", sprite = "tcommon/glow", size = { 330, 170 }, color = "#9BD0FF88" },
                group {
                    name = "node_close", size = { 250, 96 },
                    children = {
                        image { name = "icon", sprite = "tcommon/icon_rotate", size = { 64, 64 }, position = { -70, 4, 0 } },
                        label { name = "txt_count", text = "x0", fontSize = 40, color = "#FFFFFF", box = { 120, 56 },
                                position = { 30, 4, 0 } },
                    },
                },
                group {
                    name = "node_open", size = { 250, 96 }, active = false,
                    children = {
                        image { name = "img_on", sprite = "tcommon/btn_green", sliced = true, size = { 250, 96 } },
                        image { name = "icon", sprite = "tcommon/icon_rotate", size = { 64, 64 }, position = { -70, 4, 0 } },
                        label { name = "txt_count", text = "x0", fontSize = 40, color = "#FFFFFF", box = { 120, 56 },
                                position = { 30, 4, 0 } },
                    },
                },
                -- The plus badge takes a finger's width around the small badge it draws.
                node {
                    name = "btn_add", rect = true, size = { 96, 96 }, position = { 118, 36, 0 },
                    components = { component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                                   component("Button", {}) },
                    children = {
                        image { name = "img_badge", sprite = "tcommon/btn_gold", sliced = true, size = { 56, 56 },
                                touch = false },
                        label { name = "txt_plus", text = "+", fontSize = 40, color = "#FFFFFF", box = { 56, 64 },
                                position = { 0, 4, 0 } },
                    },
                },
            },
        },
    },
}

return group {
    name = "GamePanel",
    anchor = "stretch",
    components = { component("minigame_6.GamePanel") },
    children = {
        board,
        clip { name = "spine_left", data = "frame", size = { 60, BOARD }, anchor = onPlay(), position = { -362, BOARD_Y, 0 } },
        clip { name = "spine_right", data = "frame", size = { 60, BOARD }, anchor = onPlay(), position = { 362, BOARD_Y, 0 } },
        group {
            name = "node_obstacles", size = { BOARD, BOARD }, anchor = onPlay(), position = { 0, BOARD_Y, 0 },
            children = {
                group { name = "node_ice", size = { BOARD, BOARD } },
                group { name = "node_bubble", size = { BOARD, BOARD } },
                group { name = "node_firework", size = { BOARD, BOARD } },
                group { name = "node_drink", size = { BOARD, BOARD } },
            },
        },
        classicTop,
        challengeTop,
        button { name = "btn_setting", sprite = "tcommon/btn_blue", size = { 96, 96 }, icon = "tcommon/icon_pause",
                 iconSize = { 60, 60 }, anchor = "topleft", position = { 72, -62, 0 } },
        bottom,
        group { name = "pos_firework", size = { 10, 10 }, anchor = onPlay(), position = { 0, BOARD_Y, 0 } },
        group {
            name = "node_goal", size = { 560, 360 }, active = false,
            children = {
                image {
                    name = "img_bg", sprite = "tcommon/card", sliced = true, color = cream, size = { 560, 360 },
                    children = {
                        label { name = "txt_title", text = "Goals", fontSize = 48, position = { 0, 120, 0 } },
                        group { name = "node_layout", size = { 500, 140 }, position = { 0, -20, 0 } },
                        group {
                            name = "node_score", size = { 500, 140 }, position = { 0, -20, 0 },
                            children = { label { name = "txt_score", text = "0", fontSize = 64, color = ink } },
                        },
                    },
                },
            },
        },
        group {
            name = "node_complete", size = { 600, 160 }, active = false,
            children = {
                image { name = "img_bg", sprite = "tcommon/btn_green", sliced = true, size = { 600, 150 } },
                label { name = "txt_complete", text = "Level Complete!", fontSize = 58, color = "#FFFFFF",
                        box = { 580, 100 }, position = { 0, 6, 0 } },
            },
        },
        group {
            name = "node_record", anchor = "stretch", active = false,
            children = {
                image { name = "img_mask", sprite = "tcommon/white", color = "#0B0F2A99", anchor = "stretch" },
                image {
                    name = "img_bg", sprite = "tcommon/card", sliced = true, color = cream, size = { 480, 300 },
                    children = {
                        image { name = "img_crown", sprite = "tcommon/crown", size = { 96, 96 }, position = { 0, 150, 0 } },
                        label { name = "txt_title", text = "Best Score", fontSize = 44, position = { 0, 50, 0 } },
                        label { name = "txt_score", text = "0", fontSize = 80, color = "#E59A00", box = { 440, 100 },
                                position = { 0, -50, 0 } },
                    },
                },
            },
        },
        -- Effects and hints float over the game without taking a finger meant for a piece.
        group { name = "node_recordPop", anchor = "stretch",
                components = { component("CanvasGroup", { blocksRaycasts = false }) } },
        node {
            name = "hold_finger", rect = true, size = { 110, 110 }, pivot = { 0.3, 0.9 }, active = false,
            components = { component("Image", { sprite = sprite("tcommon/icon_hand"), raycastTarget = false }) },
        },
        image { name = "item_face", sprite = "tgamepanel/face", size = { CELL, CELL }, active = false },
        clip {
            name = "spine_extra", data = "extra", size = { CELL, CELL }, active = false,
            children = {
                node {
                    name = "txt_score", rect = true, size = { CELL, 50 },
                    components = {
                        component("Text", { text = "0", fontSize = 40, color = "#FFFFFF",
                                            font = asset("fonts/Quicksand-Bold"), alignment = 4, horizontalOverflow = 1 }),
                        component("UITextureLine", { OutlineColor = "#2A2F5B", OutlineWidth = 2 }),
                    },
                },
            },
        },
        node {
            name = "cube_item", rect = true, size = { CELL, CELL }, active = false,
            components = { component("minigame_6.CubeItem") },
            children = {
                image { name = "img_shadow", sprite = "tgamepanel/cell_shadow", size = { CELL, CELL },
                        position = { 0, -6, 0 } },
                image { name = "img_prompt", sprite = "tgamepanel/block_1", size = { CELL, CELL }, color = "#FFFFFF80" },
                -- A tray piece is drawn small: its cells answer a finger well beyond their edges.
                node {
                    name = "img_color", rect = true, size = { CELL, CELL },
                    components = { component("Image", { sprite = sprite("tgamepanel/block_1"),
                                                        raycastPadding = { -56, -56, -56, -56 } }) },
                    children = { image { name = "img_gem", sprite = "tgamepanel/block_gem1", size = { 60, 60 } } },
                },
                image { name = "img_gray", sprite = "tgamepanel/block_gray", size = { CELL, CELL } },
            },
        },
        label { name = "txt_logic", text = "", fontSize = 26, color = "#FFFFFF88", box = { 300, 36 },
                anchor = "topleft", position = { 170, -130, 0 }, align = 3 },
    },
}
