-- The crowd runner's play area: the runner, its member and enemy templates, labels, end node and cards, the
-- gate kinds the sample script copies onto the road, and a small heads-up display.
local white = "#FFFFFF"

local function countLabel(name, colour)
    return node {
        name = name,
        rect = true,
        size = { 120, 64 },
        children = {
            image { name = "bg", sprite = "tcommon/pill", sliced = true, size = { 120, 64 }, color = colour },
            label { name = "txt", text = "1", fontSize = 40, color = white, box = { 120, 60 } },
        },
    }
end

-- A barrier: a see-through panel with its text, `x` from the gate's centre.
local function barrier(name, x, width, colour, text)
    return image {
        name = name, sprite = "trunner/barrier", sliced = true, color = colour, size = { width, 150 },
        position = { x, 75, 0 }, pivot = { 0.5, 0.5 },
        children = { label { name = "txt", text = text or "", fontSize = 56, color = white, box = { width, 80 } } },
    }
end

-- A hazard arm that swings about its left end: it blocks the left of the road only while it lies flat.
local function swingArm()
    return image { name = "arm", sprite = "trunner/barrier", sliced = true, color = "#FF5D6C", size = { 202, 40 },
                   pivot = { 0, 0.5 }, position = { -158, 20, 0 } }
end

-- A bar that spins about its middle right of the road's centre; it blocks wherever it points.
local function spinner()
    return image { name = "spinner", sprite = "trunner/barrier", sliced = true, color = "#FF5D6C", size = { 202, 40 },
                   position = { 57, 20, 0 } }
end

-- A sliding arm: a rod whose far end carries the head that hits. `side` 1 reaches right from its left end,
-- -1 left from its right end; the head must be the arm's first child.
local function slider(side, x)
    return group {
        name = "arm", size = { 100, 60 }, pivot = { side > 0 and 0 or 1, 0.5 }, position = { x, 30, 0 },
        children = {
            image { name = "head", sprite = "trunner/barrier", sliced = true, color = "#FF5D6C", size = { 80, 80 },
                    position = { side * 90, 0, 0 } },
            image { name = "rod", sprite = "trunner/barrier", sliced = true, color = "#2A2F5B", size = { 100, 16 } },
        },
    }
end

local function gate(name, children)
    return node { name = name, rect = true, anchor = "bottom", size = { 0, 0 }, children = children }
end

local function card(name, y)
    return group {
        name = name, position = { 0, y, 0 }, size = { 240, 160 },
        children = {
            image { name = "img_l", sprite = "trunner/card", size = { 120, 160 }, position = { -62, 0, 0 } },
            image { name = "img_r", sprite = "trunner/card", size = { 120, 160 }, position = { 62, 0, 0 } },
        },
    }
end

return group {
    name = "RunnerSample",
    anchor = "stretch",
    children = {
        group {
            name = "Area",
            size = { 750, 1334 },
            children = {
                node {
                    name = "Runner",
                    rect = true,
                    anchor = "stretch",
                    components = {
                        component("Image", { color = "#FFFFFF00" }),
                        component("ScreenFollowMangager", { targetMoveSpeed = -220, targetZ = 100,
                                                            fullViewThreshold = 373 }),
                    },
                },
                node { name = "pc1", rect = true, size = { 96, 120 },
                       children = { image { name = "img_npc", sprite = "trunner/member", size = { 96, 120 } } } },
                image { name = "npc1", sprite = "trunner/enemy", size = { 96, 120 } },
                countLabel("pc_count", "#FF5D6C"),
                countLabel("npc_count", "#9B6BFF"),
                group { name = "node_end", active = false },
                group { name = "node_card", position = { 0, 200, 0 }, active = false,
                        children = { card("card2", 260), card("card1", 0) } },
                group {
                    name = "gate_samples",
                    active = false,
                    children = {
                        gate("gate_buff", { barrier("left", -165, 300, "#2ED3D0", "x3"), barrier("right", 165, 300, "#4CD97B", "+5") }),
                        gate("gate_minus", { barrier("left", -165, 300, "#FF9F43", "-2"), barrier("right", 165, 300, "#2ED3D0", "x2") }),
                        gate("gate_super1", { barrier("wide", 0, 640, "#9B6BFF00") }),
                        gate("gate_complete", { barrier("finish", 0, 640, "#FFD93D", "Finish") }),
                        gate("gate_rotate1", { swingArm() }),
                        gate("gate_rotate2", { spinner() }),
                        gate("gate_change1", { slider(1, -330) }),
                        gate("gate_change2", { slider(-1, 330) }),
                    },
                },
            },
        },
        label { name = "title", text = "Crowd run", fontSize = 56, color = white, anchor = "bottom", position = { 0, 170, 0 } },
        label { name = "hint", text = "Drag to start and steer", fontSize = 34, color = "#FFD93D", anchor = "bottom",
                position = { 0, 110, 0 } },
        button { name = "btn_replay", text = "Play again", color = "green", size = { 400, 120 }, anchor = "bottom",
                 position = { 0, 320, 0 }, active = false },
    },
}
