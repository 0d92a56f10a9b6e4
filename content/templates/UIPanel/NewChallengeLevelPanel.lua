-- The monthly challenge map: the month's path scrolls under a header with the badge, the month's name, the
-- paging arrows and the countdown; the play or claim button sits at the bottom.
local badgeY = -330
-- The path shows only between the header card (down to HEADER from the top) and the button bar (up to FOOTER
-- from the bottom): no level node lies under the header or under the play button.
local HEADER, FOOTER = 580, 240
-- The map's band melts into the header card above it and into the night sky below it over this height,
-- instead of ending on a hard line. DUSK is the header card's body as drawn, SKY the night gradient's colour at
-- the button bar's top edge.
local FEATHER = 64
local DUSK, SKY = "#141831", "#2B367E"
local TUCK = 12  -- the top fade starts under the header card, past the clear rim of its art

local function arrow(name, x, flip)
    return button { name = name, sprite = "tcommon/btn_blue", size = { 96, 96 }, icon = "tcommon/icon_back",
                    iconSize = { 56, 56 }, position = { x, 0, 0 }, scale = flip and { -1, 1, 1 } or nil }
end

local function bottomButton(name, sprite, text, icon)
    return button {
        name = name, sprite = sprite, size = { 440, 132 }, anchor = "bottom", position = { 0, 150, 0 },
        children = {
            group {
                name = "node_1", size = { 400, 110 },
                children = {
                    label { name = "txt_btn", text = text, fontSize = 54, color = "#FFFFFF", position = { 20, 4, 0 } },
                    image { name = "img_icon", sprite = icon, size = { 64, 64 }, position = { -150, 4, 0 },
                            active = false },
                },
            },
        },
    }
end

return group {
    name = "NewChallengeLevelPanel",
    anchor = "stretch",
    components = { component("minigame_6.NewChallengeLevelPanel", {
        obj_Test = ref("obj_Test"), inputField_Test = ref("obj_Test/input", "InputField"),
    }) },
    children = {
        image { name = "img_bg", sprite = "tcommon/bg_night", anchor = "stretch" },
        node {
            name = "node_map", rect = true, anchor = "stretch", size = { 0, -(HEADER + FOOTER) },
            position = { 0, (FOOTER - HEADER) / 2, 0 },
            components = {
                component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                component("RectMask2D", {}),
                component("ScrollRect", { horizontal = false, vertical = true }),
            },
        },
        image { name = "img_fade_top", sprite = "tcommon/fade", color = DUSK, touch = false, anchor = "topstretch",
                size = { 0, FEATHER + TUCK }, position = { 0, TUCK - HEADER - (FEATHER + TUCK) / 2, 0 },
                scale = { 1, -1, 1 } },
        image { name = "img_fade_bottom", sprite = "tcommon/fade", color = SKY, touch = false,
                anchor = "bottomstretch", size = { 0, FEATHER }, position = { 0, FOOTER + FEATHER / 2, 0 } },
        image { name = "img_header", sprite = "tcommon/card", sliced = true, color = "#141937",
                anchor = "topstretch", pivot = { 0.5, 1 }, size = { -24, HEADER + 60 }, position = { 0, 60, 0 } },
        group {
            name = "node_top", anchor = "topstretch", size = { 0, 140 }, pivot = { 0.5, 1 },
            children = {
                button { name = "btn_back", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_home",
                         anchor = "topleft", position = { 74, -70, 0 } },
                button { name = "btn_tip", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_info",
                         anchor = "topright", position = { -190, -70, 0 } },
                button { name = "btn_gold", sprite = "tcommon/btn_gold", size = { 100, 100 },
                         icon = "tcommon/icon_trophy", anchor = "topright", position = { -74, -70, 0 } },
            },
        },
        image { name = "img_light", sprite = "tcommon/glow", size = { 420, 420 }, color = "#FFC93CAA", anchor = "top",
                position = { 0, badgeY, 0 }, touch = false, active = false },
        node {
            name = "node_gold", rect = true, size = { 210, 210 }, anchor = "top", position = { 0, badgeY, 0 },
            components = { component("Image", { sprite = sprite("tbadge/2025_1_gray") }), component("Button", {}) },
            children = {
                label { name = "txt_month", text = "Jan", fontSize = 56, color = "#FFFFFF", position = { 0, 150, 0 } },
                arrow("btn_pre", -250, false),
                arrow("btn_next", 250, true),
                label { name = "txt_des", text = "Win all 100 levels for this badge", fontSize = 30,
                        color = "#C9CDF0", position = { 0, -132, 0 } },
                label { name = "txt_finish", text = "Badge won!", fontSize = 36, color = gold,
                        position = { 0, -132, 0 }, active = false },
                image {
                    name = "img_bg", sprite = "tcommon/pill", sliced = true, size = { 250, 60 }, color = "#2A2F5B",
                    position = { 0, -188, 0 },
                    children = {
                        image { name = "img_clock", sprite = "tcommon/icon_calendar", size = { 40, 40 },
                                position = { -90, 0, 0 } },
                        label { name = "txt_countdown", text = "0d 0h", fontSize = 32, color = "#FFFFFF",
                                box = { 170, 50 }, position = { 20, 0, 0 } },
                    },
                },
            },
        },
        bottomButton("btn_enter", "tcommon/btn_green", "Play", "tcommon/icon_video"),
        bottomButton("btn_claim", "tcommon/btn_gold", "Claim badge", "tcommon/crown"),
        group {
            name = "obj_Test", size = { 460, 90 }, anchor = "bottom", position = { 0, 290, 0 }, active = false,
            children = {
                node {
                    name = "input", rect = true, size = { 300, 80 }, position = { -80, 0, 0 },
                    components = {
                        component("Image", { sprite = sprite("tcommon/zone"), type = 1, color = "#FFF6E5" }),
                        component("InputField", { textComponent = ref("obj_Test/input/txt", "Text"), contentType = 1 }),
                    },
                    children = { label { name = "txt", text = "", fontSize = 34, box = { 280, 60 } } },
                },
                button { name = "btn_ok", text = "Go", size = { 140, 80 }, fontSize = 36, position = { 160, 0, 0 } },
            },
        },
    },
}
