-- How the collection works, in three steps that appear one after another.
local function step(name, y, icon, iconSize, text)
    return group {
        name = name, size = { 540, 150 }, position = { 0, y, 0 },
        children = {
            image { name = "img_icon", sprite = icon, size = iconSize, position = { -190, 0, 0 }, touch = false },
            label { name = "txt_des", text = text, fontSize = 34, box = { 340, 110 }, align = 3,
                    position = { 70, 0, 0 } },
        },
    }
end

return node {
    name = "JigsawInfoPop", rect = true, anchor = "stretch",
    components = { component("Image", { sprite = sprite("tcommon/dim") }), component("Button", {}),
                   component("minigame_6.JigsawInfoPop") },
    children = {
        image { name = "img_card", sprite = "tcommon/card", sliced = true, color = cream, size = { 640, 900 },
                position = { 0, 10, 0 } },
        label { name = "txt_title", text = "How It Works", fontSize = 52, position = { 0, 380, 0 } },
        step("node_1", 240, "tjigsawui/box_body", { 130, 90 }, "Fill the box bar\nin Classic games"),
        image { name = "img_arrow_1", sprite = "tjigsawui/arrow", size = { 48, 64 }, position = { 0, 130, 0 },
                touch = false },
        step("node_2", 20, "tjigsawui/pieces", { 120, 120 }, "Open boxes to\ncollect pieces"),
        image { name = "img_arrow_2", sprite = "tjigsawui/arrow", size = { 48, 64 }, position = { 0, -90, 0 },
                touch = false },
        step("node_3", -200, "tjigsawui/picture", { 120, 105 }, "Put every piece in\nplace to finish"),
        label { name = "txt_tips", text = "Tap to continue", fontSize = 34, color = "#8A8FB8", position = { 0, -370, 0 } },
    },
}
