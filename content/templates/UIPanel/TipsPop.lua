-- How to play: three pages that swipe or step with "Next", their dots, and the challenge introduction.
local pageW, pageH = 640, 900

local function page(index, title, lines, picture, last)
    local children = {
        label { name = "txt_title2", text = "How to play", fontSize = 30, color = "#8A8FB5", box = { 560, 44 },
                position = { 0, 390, 0 } },
        label { name = "txt_title1", text = title, fontSize = 48, box = { 560, 64 }, position = { 0, 340, 0 } },
        close_button { position = { 250, 386, 0 } },
        picture,
        button { name = "btn_next", text = last and "Play!" or "Next", size = { 320, 112 },
                 position = { 0, -360, 0 } },
    }
    for i, line in ipairs(lines) do
        children[#children + 1] = label { name = "txt_des" .. i, text = line, fontSize = 32, box = { 580, 46 },
                                          position = { 0, -190 - (i - 1) * 46, 0 } }
    end
    return node {
        name = "node_" .. index, rect = true, size = { pageW, pageH },
        position = { (index - 2) * pageW, 0, 0 },
        children = {
            node { name = "node_info", rect = true, size = { pageW - 20, pageH },
                   components = { component("Image", { sprite = sprite("tcommon/card"), color = cream, type = 1 }) },
                   children = children },
        },
    }
end

local drag = group {
    name = "img_picture", size = { 400, 420 }, position = { 0, 96, 0 },
    children = {
        mini_board { cell = 40, position = { 0, 40, 0 }, rows = {
            "........", "........", "..**....", "..**....", "33......", "33....6.", "1111..66", "1111.666" } },
        mini_piece { colour = 4, cell = 40, position = { -20, -200, 0 }, cells = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } } },
        image { name = "img_hand", sprite = "tcommon/icon_hand", size = { 92, 92 }, position = { 64, -212, 0 },
                touch = false },
    },
}
local clear = group {
    name = "img_picture", size = { 400, 400 }, position = { 0, 70, 0 },
    children = {
        mini_board { cell = 40, rows = {
            "........", "...5....", "...5....", "22.5..7.", "8888888*", "..14..66", ".114.666", "3314.666" } },
        image { name = "img_line", sprite = "tgamepanel/line_light", size = { 340, 52 }, color = "#FFFFFFAA",
                position = { 0, -20, 0 } },
    },
}
local finish = group {
    name = "img_picture", size = { 400, 400 }, position = { 0, 70, 0 },
    children = {
        mini_board { cell = 40, rows = {
            "7..22.55", "77.2..5.", "1113.886", "1.13.8.6", "44.33.66", "4..3.22.", "55.6.2.7", "5.66.277" } },
        image { name = "img_crown", sprite = "tcommon/crown", size = { 120, 90 }, position = { 140, 190, 0 } },
    },
}

local dots = {}
for i = 1, 3 do
    dots[i] = image { name = "dot" .. i, sprite = "tcommon/dot", size = { 28, 28 }, color = "#FFFFFF66",
                      position = { (i - 2) * 56, 0, 0 },
                      children = { image { name = "img_light", sprite = "tcommon/dot", size = { 28, 28 },
                                           color = "#FFC93C", active = i == 1 } } }
end

-- The challenge introduction: five pictures drawn from the game's own pieces, each with its line.
local cell = 52
local function cells(list)
    local children = {}
    for i, c in ipairs(list) do
        children[i] = image { name = "cell_" .. i, sprite = "tgamepanel/" .. c[1], size = { cell, cell },
                              position = { c[2] * cell, c[3] * cell, 0 },
                              children = c[4] and { image { name = "img_over", sprite = "tgamepanel/" .. c[4],
                                                            size = { cell, cell } } } or nil }
    end
    return children
end
local function goal(sprite, count, x)
    return image { name = "goal_" .. count, sprite = "tgamepanel/" .. sprite, size = { 60, 60 }, position = { x, 10, 0 },
                   children = { label { name = "txt", text = count, fontSize = 26, color = ink, box = { 60, 34 },
                                        position = { 0, -42, 0 } } } }
end
local function picture(children)
    return group { name = "img_picture", size = { 220, 100 }, children = children }
end
local pictures = {
    -- the goals of a level, counted down
    { "Every level has\nits own goals.",
      picture { goal("target_gem1", "8", -70), goal("target_type2", "3", 0), goal("target_type3", "2", 70) } },
    -- gems cleared with their line
    { "Clear a line to\ncollect its gems.",
      picture(cells { { "block_gem1", -1.5, 0 }, { "block_4", -0.5, 0 }, { "block_gem3", 0.5, 0 },
                      { "cell", 1.5, 0 } }) },
    -- ice and bubbles on the board
    { "Break the ice,\npop the bubbles.",
      picture(cells { { "block_2", -1.5, 0, "ice" }, { "block_6", -0.5, 0, "ice" }, { "block_obstacle3", 0.5, 0 },
                      { "block_obstacle3", 1.5, 0 } }) },
    -- boxes that open after a few hits
    { "Hit fireworks and\ndrinks to open them.",
      picture(cells { { "target_type2", -1, 0 }, { "block_5", 0, 0 }, { "target_type3", 1, 0 } }) },
    -- the month's badge
    { "Win all 100 levels\nfor the month's badge.",
      picture { image { name = "img_badge", sprite = "tbadge/2025_6", size = { 100, 100 } },
                image { name = "img_star", sprite = "tcommon/star", size = { 40, 40 }, position = { 72, 28, 0 } },
                image { name = "img_star2", sprite = "tcommon/star", size = { 28, 28 }, position = { -72, -26, 0 } } } },
}

local intro = {
    image { name = "img_card", sprite = "tcommon/card", sliced = true, color = cream, size = { 640, 860 } },
    label { name = "txt_title", text = "Challenge", fontSize = 52, box = { 560, 80 }, position = { 0, 360, 0 } },
}
for i, p in ipairs(pictures) do
    intro[#intro + 1] = group {
        name = "img_" .. i, size = { 600, 110 }, position = { 0, 250 - (i - 1) * 118, 0 },
        children = {
            image { name = "img_frame", sprite = "tcommon/zone", sliced = true, size = { 236, 104 }, color = "#EADCC2",
                    position = { -170, 0, 0 }, children = { p[2] } },
            label { name = "txt_des", text = p[1], fontSize = 28, box = { 320, 104 }, align = 3,
                    position = { 124, 0, 0 } },
        },
    }
end
intro[#intro + 1] = button { name = "btn_next", text = "Let's go", size = { 320, 112 }, position = { 0, -340, 0 } }

return node {
    name = "TipsPop", rect = true, anchor = "stretch",
    components = { component("minigame_6.TipsPop") },
    children = {
        image { name = "img_mask", sprite = "tcommon/white", color = "#0B0F2AD9", anchor = "stretch" },
        node {
            name = "node_main", rect = true, size = { pageW, pageH }, position = { 0, 30, 0 },
            components = {
                component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF00" }),
                component("RectMask2D", {}),
                component("ScrollRect", { content = ref("node_main/content", "RectTransform"), horizontal = true,
                                          vertical = false, inertia = false }),
                component("ScrollPage", { moveMent = 0, smooting = 10 }),
            },
            children = {
                node { name = "content", rect = true, size = { pageW * 3, pageH }, anchor = { 0, 0.5, 0, 0.5 },
                       pivot = { 0, 0.5 }, position = { 0, 0, 0 }, children = {
                    page(1, "Place the pieces", { "Drag a piece from the tray", "onto a free spot of the board." },
                         drag, false),
                    page(2, "Clear the lines", { "Fill a whole row or column", "and it bursts for points." },
                         clear, false),
                    page(3, "Go for the best", { "Clear several lines at once for", "combos. Nothing fits? Game over." },
                         finish, true),
                } },
            },
        },
        group { name = "node_dots", size = { 200, 40 }, position = { 0, -460, 0 }, children = dots },
        group { name = "node_challenge", size = { 640, 860 }, active = false, children = intro },
    },
}
