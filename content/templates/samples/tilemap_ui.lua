-- The tile map's input surface with its land description, the labels that follow the map, and the buttons.
local bounds, excepts = {}, { { 6, 5, 7 }, { 7, 4, 8 }, { 8, 5, 7 } }
for c = 1, 12 do bounds[#bounds + 1] = { c, 1, 12 } end

return group {
    name = "TileMapSample",
    anchor = "stretch",
    children = {
        node {
            name = "TileLand",
            rect = true,
            anchor = "stretch",
            components = {
                component("Image", { color = "#FFFFFF00" }),
                component("TileLand2D", { boundX = { 1, 12 }, listBounds = bounds, listExceptSecs = excepts,
                                          camSizeBounds = { 1, 20 } }),
            },
            children = { node { name = "root_collider", components = { component("BoxCollider2D", { size = { 8, 5 } }) } } },
        },
        group { name = "map_labels", children = {
            label { name = "lbl_pond", text = "Pond", fontSize = 30, color = "#FFFFFF", box = { 160, 44 } },
        } },
        label { name = "title", text = "Tile town", fontSize = 56, color = "#FFFFFF", anchor = "top", position = { 0, -90, 0 } },
        label { name = "hint", text = "Drag to look around, pinch to zoom", fontSize = 32, color = "#FFD93D", anchor = "top",
                position = { 0, -150, 0 } },
        button { name = "btn_build", text = "New house", color = "blue", size = { 320, 110 }, anchor = "bottom",
                 position = { -180, 110, 0 } },
        button { name = "btn_place", text = "Build here", color = "green", size = { 320, 110 }, anchor = "bottom",
                 position = { 180, 110, 0 }, active = false },
        button { name = "btn_home", text = "Centre", color = "orange", size = { 320, 110 }, anchor = "bottom",
                 position = { 180, 110, 0 } },
    },
}
