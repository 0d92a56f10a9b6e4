-- A reward box: it shakes, bursts open and its pieces fly to their places above it.
-- Three across, close enough in that a landed piece's glow stays inside the narrowest screen (750 units) and
-- far enough apart that two glows do not overlap. The sides fill before the middle, so that the usual two pieces
-- sit as a pair and three make a row.
local places = {
    { -215, 330, 8 }, { 215, 330, -8 }, { 0, 360, 0 },
    { -215, 90, -6 }, { 215, 90, 6 }, { 0, 110, 0 },
}
local GLOW = 0.95  -- the glow's scale on a landed piece
local children = {
    node {
        name = "img_bg", rect = true, anchor = "stretch",
        components = { component("Image", { sprite = sprite("tcommon/white"), color = "#0B0F2AE0" }),
                       component("Button", {}) },
    },
    label { name = "txt_title", text = "Reward Box!", fontSize = 64, color = gold, box = { 600, 90 },
            position = { 0, 540, 0 } },
    clip_graphic { name = "spine_box", data = "jigsawbox", position = { 0, -250, 0 } },
}
for i, p in ipairs(places) do
    children[#children + 1] = node { name = "pos_" .. i, rect = true, size = { 10, 10 }, position = { p[1], p[2], 0 },
                                     rotation = { 0, 0, p[3] } }
end
children[#children + 1] = group {
    name = "item_1", size = { 200, 200 }, active = false,
    children = {
        clip_graphic { name = "spine_effect", data = "jigsawglow", scale = { GLOW, GLOW, 1 } },
        image { name = "img_icon", sprite = "tjigsawui/pieces", size = { 160, 160 }, touch = false },
    },
}
children[#children + 1] = group { name = "node_items", size = { 10, 10 } }
children[#children + 1] = label { name = "txt_tips", text = "Tap to continue", fontSize = 40, color = "#FFFFFF",
                                  box = { 500, 60 }, position = { 0, -520, 0 }, active = false }

return node {
    name = "BoxBonusPop", rect = true, anchor = "stretch",
    components = { component("minigame_6.BoxBonusPop") },
    children = children,
}
