-- The gestures sample: a board of blocks to pan and pinch (Ctrl-drag makes the second finger), a button that
-- tells a click, a hold and a long press, and a three-way toggle.
local board = "#141937"
local blocks = {}
for row = 0, 5 do
    for column = 0, 5 do
        blocks[#blocks + 1] = image { name = "b" .. row .. column, sprite = "tgamepanel/block_" .. ((row + column) % 8 + 1),
                                      size = { 150, 150 }, anchor = { 0, 0, 0, 0 }, pivot = { 0, 0 },
                                      position = { 30 + column * 160, 30 + row * 160, 0 } }
    end
end

return group {
    name = "GesturesSample",
    anchor = "stretch",
    components = { component("Canvas"), component("CanvasScaler"), component("GraphicRaycaster") },
    children = {
        image { name = "Background", sprite = "tcommon/bg_night", anchor = "stretch" },
        label { name = "Title", text = "Pan, pinch and press", fontSize = 52, color = "#FFFFFF", position = { 0, 590, 0 } },
        group {
            name = "Viewport", size = { 702, 702 }, position = { 0, 120, 0 },
            components = { component("Image", { sprite = sprite("tcommon/card"), type = 1, color = board }),
                           component("RectMask2D") },
            children = {
                group {
                    name = "Map", size = { 990, 990 }, anchor = { 0, 0, 0, 0 }, pivot = { 0, 0 },
                    components = {
                        component("Image", { sprite = sprite("tgamepanel/board") }),
                        component("BorderDragger", { Viewport = ref("Viewport", "RectTransform"), MaxScale = 1.6,
                                                     StartPos = { -144, -144 } }),
                    },
                    children = blocks,
                },
            },
        },
        label { name = "Scale", text = "scale 1.00", fontSize = 34, color = "#FFFFFFB0", position = { 0, -262, 0 } },
        group {
            name = "Press", size = { 460, 120 }, position = { 0, -390, 0 },
            components = {
                component("Image", { sprite = sprite("tcommon/btn_green"), type = 1 }),
                component("Button"),
                component("UIButtonScale"),
                component("GestureClick"),
            },
            children = { label { name = "txt", text = "Press me", fontSize = 44, color = "#FFFFFF" } },
        },
        label { name = "Heard", text = "", fontSize = 34, color = gold, box = { 700, 60 }, position = { 0, -490, 0 } },
        group {
            name = "Toggle", size = { 420, 96 }, position = { 0, -590, 0 },
            components = {
                component("Image", { sprite = sprite("tcommon/pill"), type = 1, color = "#2E3A87" }),
                component("ToggleSlider", {
                    toggleMark = ref("Toggle/Mark", "Transform"),
                    listTogglesPoses = { ref("Toggle/Slow", "Transform"), ref("Toggle/Normal", "Transform"),
                                         ref("Toggle/Fast", "Transform") },
                    listToggles = { ref("Toggle/Mark/dot_slow", "Transform"), ref("Toggle/Mark/dot_normal", "Transform"),
                                    ref("Toggle/Mark/dot_fast", "Transform") },
                    imgPlate = ref("Toggle", "Image"),
                    plateColorToggles = { "#2E3A87", "#1F6F5C", "#7A2E3F" },
                }),
            },
            children = {
                image { name = "Mark", sprite = "tcommon/btn_blue", sliced = true, size = { 140, 96 },
                        position = { -140, 0, 0 },
                        children = {
                            image { name = "dot_slow", sprite = "tcommon/dot", size = { 20, 20 }, position = { 0, -32, 0 } },
                            image { name = "dot_normal", sprite = "tcommon/dot", size = { 20, 20 }, position = { 0, -32, 0 } },
                            image { name = "dot_fast", sprite = "tcommon/dot", size = { 20, 20 }, position = { 0, -32, 0 } },
                        } },
                label { name = "Slow", text = "Slow", touch = true, fontSize = 32, color = "#FFFFFF", box = { 140, 60 },
                        position = { -140, 0, 0 } },
                label { name = "Normal", text = "Normal", touch = true, fontSize = 32, color = "#FFFFFF", box = { 140, 60 } },
                label { name = "Fast", text = "Fast", touch = true, fontSize = 32, color = "#FFFFFF", box = { 140, 60 },
                        position = { 140, 0, 0 } },
            },
        },
    },
}
