-- Pieces that the pop-ups share: the close button, the sound switches, the language list, the coin price
-- button, the not-enough-coins tip and the small drawn boards of the how-to pages.

-- The round close button in a card's top-right corner.
function close_button(t)
    return button { name = t.name or "btn_close", sprite = "tcommon/btn_pink", size = { 96, 96 },
                    icon = "tcommon/icon_close", iconSize = { 56, 56 }, position = t.position }
end

-- One switch row: icon, caption and "btn_switch" with its "node_on" and "node_off" looks.
function switch_row(t)
    return group {
        name = t.name, size = { 520, 96 }, position = t.position,
        children = {
            image { name = "img_icon", sprite = t.icon, size = { 64, 64 }, color = ink, position = { -226, 0, 0 } },
            label { name = "txt_name", text = t.text, fontSize = 38, box = { 300, 60 }, align = 3,
                    position = { -40, 0, 0 } },
            node {
                -- The switch takes a finger over the whole row's height, more than the switch it draws.
                name = "btn_switch", rect = true, size = { 150, 96 }, position = { 190, 0, 0 },
                components = { component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                               component("Button", {}) },
                children = {
                    image { name = "node_on", sprite = "tcommon/switch_on", size = { 140, 72 } },
                    image { name = "node_off", sprite = "tcommon/switch_off", size = { 140, 72 }, active = false },
                },
            },
        },
    }
end

-- The music, sound and vibration switches and the language list, one row a 104 units from `top` down, added to
-- `children` (the rows of a card whose path from the template's root is `root`).
function sound_rows(children, top, root)
    local rows = { { "node_music", "tcommon/icon_music", "Music" }, { "node_sound", "tcommon/icon_sound", "Sound" },
                   { "node_vibration", "tcommon/icon_vibration", "Vibration" } }
    for i, row in ipairs(rows) do
        children[#children + 1] = switch_row { name = row[1], icon = row[2], text = row[3],
                                               position = { 0, top - (i - 1) * 104, 0 } }
    end
    children[#children + 1] = language_row { root = root, position = { 0, top - 3 * 104, 0 } }
    return children
end

-- The language row: a caption and a drop-down list; `root` is the path of the row's card from the template's
-- root, for the list's references.
function language_row(t)
    local at = t.root .. "/node_language/node_dropdown"
    return group {
        name = "node_language", size = { 520, 96 }, position = t.position,
        children = {
            image { name = "img_icon", sprite = "tcommon/icon_globe", size = { 64, 64 }, color = ink,
                    position = { -226, 0, 0 } },
            label { name = "txt_name", text = "Language", fontSize = 38, box = { 300, 60 }, align = 3,
                    position = { -40, 0, 0 } },
            node {
                name = "node_dropdown", rect = true, size = { 220, 92 }, position = { 150, 0, 0 },
                components = {
                    component("Image", { sprite = sprite("tcommon/zone"), type = 1, color = "#EADCC2" }),
                    component("Dropdown", {
                        options = { { text = "English" } }, value = 0,
                        template = ref(at .. "/Template", "RectTransform"),
                        captionText = ref(at .. "/Label", "Text"),
                        itemText = ref(at .. "/Template/Item/Item Label", "Text"),
                    }),
                },
                children = {
                    label { name = "Label", text = "English", fontSize = 32, box = { 200, 60 } },
                    node {
                        name = "Template", rect = true, size = { 220, 96 }, position = { 0, -96, 0 }, active = false,
                        components = { component("Image", { sprite = sprite("tcommon/zone"), type = 1, color = "#F4EAD6" }) },
                        children = {
                            node {
                                name = "Item", rect = true, size = { 220, 92 },
                                components = { component("Image", { sprite = sprite("tcommon/white"),
                                                                    color = "#FFFFFF00" }),
                                               component("Toggle", {}) },
                                children = { label { name = "Item Label", text = "English", fontSize = 32,
                                                     box = { 200, 60 } } },
                            },
                        },
                    },
                },
            },
        },
    }
end

-- A price button: a coin and its count "txt_count" (or `countName`) beside a caption.
function coin_button(t)
    return button {
        name = t.name, color = t.color or "gold", size = t.size or { 250, 112 }, position = t.position,
        children = {
            image { name = "img_coin", sprite = "tcommon/coin", size = { 56, 56 }, position = { -70, 4, 0 } },
            label { name = t.countName or "txt_count", text = t.count or "0", fontSize = 44, color = "#FFFFFF",
                    box = { 140, 60 }, position = { 24, 4, 0 } },
        },
    }
end

-- A free video button: the video mark and a caption.
function video_button(t)
    return button { name = t.name, color = "green", size = t.size or { 250, 112 }, position = t.position,
                    icon = "tcommon/icon_video", iconSize = { 60, 60 }, text = t.text or "Free", fontSize = 40,
                    children = t.children }
end

-- The results' needle dial "node_multiple": five zones between the needle's ends (-203 and 200), each as wide
-- as the part of the sweep that pays its multiple, and the needle "img_point" above them.
function needle_dial(t)
    local zones = {
        { -165.5, 75, "x2", "#4D8DFF" }, { -86, 84, "x3", "#2ED3D0" }, { 0, 88, "x5", "#FF5D6C" },
        { 84.5, 81, "x3", "#2ED3D0" }, { 162.5, 75, "x2", "#4D8DFF" },
    }
    local children = {}
    for i, z in ipairs(zones) do
        children[i] = image { name = "img_zone" .. i, sprite = "tcommon/zone", sliced = true, size = { z[2] - 4, 72 },
                              color = z[4], position = { z[1], 0, 0 },
                              children = { label { name = "txt_zone", text = z[3], fontSize = 32, color = "#FFFFFF",
                                                   box = { 80, 50 } } } }
    end
    children[#children + 1] = image { name = "img_point", sprite = "tcommon/needle", size = { 48, 96 },
                                      position = { -203, 70, 0 } }
    return group { name = "node_multiple", size = { 420, 140 }, position = t.position, children = children }
end

-- A results' collect button: a caption ("txt_btn", beside the video mark in "node_1" when `video`) over the coins
-- it pays ("node_layout/txt_count").
function collect_button(t)
    local caption
    if t.video then
        caption = group { name = "node_1", size = { 220, 50 }, position = { 0, 28, 0 }, children = {
            image { name = "img_video", sprite = "tcommon/icon_video", size = { 40, 40 }, position = { -70, 0, 0 } },
            label { name = "txt_btn", text = t.text, fontSize = 34, color = "#FFFFFF", box = { 160, 46 },
                    position = { 20, 0, 0 } },
        } }
    else
        caption = label { name = "txt_btn", text = t.text, fontSize = 34, color = "#FFFFFF", position = { 0, 28, 0 } }
    end
    return button {
        name = t.name, color = t.color, size = t.size or { 270, 132 }, position = t.position,
        children = {
            caption,
            group { name = "node_layout", size = { 200, 56 }, position = { 0, -20, 0 }, children = {
                image { name = "img_coin", sprite = "tcommon/coin", size = { 44, 44 }, position = { -50, 0, 0 } },
                label { name = "txt_count", text = t.count or "+0", fontSize = 40, color = "#FFFFFF", box = { 120, 50 },
                        position = { 20, 0, 0 } },
            } },
        },
    }
end

-- The not-enough-coins tip, hidden until a purchase fails.
function coin_tip(t)
    return image { name = "node_tips", sprite = "tcommon/pill", sliced = true, size = { 460, 84 },
                   color = "#2A2F5BEE", position = t.position, active = false,
                   children = { label { name = "txt_tip", text = "Not enough coins", fontSize = 34,
                                        color = "#FFFFFF", box = { 420, 60 } } } }
end

-- A small board drawn from the game's own cells: `rows` lists strings from top to bottom, one character a cell:
-- "." an empty well, "1".."8" a block of that colour, "*" a lit preview cell.
function mini_board(t)
    local cell = t.cell or 40
    local rows = t.rows
    local n = #rows
    local side = cell * n + 16
    local children = {}
    for r, line in ipairs(rows) do
        for c = 1, #line do
            local ch = line:sub(c, c)
            local x = (c - (n + 1) / 2) * cell
            local y = ((n + 1) / 2 - r) * cell
            local name = "cell_" .. r .. "_" .. c
            if ch == "." then
                children[#children + 1] = image { name = name, sprite = "tgamepanel/cell", size = { cell, cell },
                                                  position = { x, y, 0 } }
            elseif ch == "*" then
                children[#children + 1] = image { name = name, sprite = "tgamepanel/cell_preview",
                                                  size = { cell, cell }, position = { x, y, 0 } }
            else
                children[#children + 1] = image { name = name, sprite = "tgamepanel/block_" .. ch,
                                                  size = { cell, cell }, position = { x, y, 0 } }
            end
        end
    end
    return image { name = t.name or "img_board", sprite = "tgamepanel/board", sliced = true,
                   size = { side, side }, position = t.position, children = children }
end

-- A piece drawn as blocks of one colour: `cells` lists {dx, dy} offsets, y up.
function mini_piece(t)
    local cell = t.cell or 40
    local children = {}
    for i, offset in ipairs(t.cells) do
        children[#children + 1] = image { name = "cell_" .. i, sprite = "tgamepanel/block_" .. t.colour,
                                          size = { cell, cell },
                                          position = { offset[1] * cell, offset[2] * cell, 0 } }
    end
    return group { name = t.name or "img_piece", size = { cell, cell }, position = t.position, children = children }
end

-- A screen's top bar: "btn_back" on the left, the title, and "btn_info" on the right.
function top_bar(t)
    return group {
        name = "node_top", anchor = "topstretch", size = { 0, 140 }, pivot = { 0.5, 1 },
        children = {
            button { name = "btn_back", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_back",
                     anchor = "topleft", position = { 74, -70, 0 } },
            label { name = "txt_title", text = t.title, fontSize = 52, color = "#FFFFFF", box = { 420, 70 },
                    anchor = "top", position = { 0, -70, 0 } },
            button { name = "btn_info", sprite = "tcommon/btn_blue", size = { 100, 100 }, icon = "tcommon/icon_info",
                     anchor = "topright", position = { -74, -70, 0 } },
        },
    }
end

-- A key-frame clip drawn on the canvas that lets touches through.
function clip_graphic(t)
    return node {
        name = t.name, rect = true, size = t.size or { 10, 10 }, position = t.position, active = t.active,
        scale = t.scale,
        components = { component("ClipGraphic", { data = asset("clips/" .. t.data), raycastTarget = false }) },
    }
end
