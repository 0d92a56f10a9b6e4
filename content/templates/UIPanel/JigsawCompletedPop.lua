-- A finished picture in its glow; a tap goes back to the collection.
return node {
    name = "JigsawCompletedPop", rect = true, anchor = "stretch",
    components = { component("Image", { sprite = sprite("tcommon/white"), color = "#0B0F2AE6" }),
                   component("Button", {}), component("minigame_6.JigsawCompletedPop") },
    children = {
        clip_graphic { name = "spine_1", data = "jigsaweffect", position = { 0, 20, 0 } },
        image { name = "img_frame", sprite = "tcommon/card", sliced = true, color = cream, size = { 720, 552 },
                position = { 0, 20, 0 }, touch = false },
        image { name = "img_finish", sprite = "tjigsawui/picture", size = { 560, 420 }, position = { 0, 20, 0 },
                scale = { 1.2, 1.2, 1 }, touch = false },
        clip_graphic { name = "spine_2", data = "jigsaweffect", position = { 0, 20, 0 } },
        label { name = "txt_done", text = "Completed!", fontSize = 60, color = gold, box = { 500, 80 },
                position = { 0, 380, 0 } },
        label { name = "txt_tips", text = "Tap to continue", fontSize = 38, color = "#FFFFFF", box = { 500, 60 },
                position = { 0, -360, 0 } },
    },
}
