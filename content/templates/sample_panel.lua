-- A panel card with a row inside; the pop-ups of the game use the kit's helpers in lib/ui.lua.
return node {
    name = "SamplePanel",
    rect = true,
    components = { component("Image", { sprite = asset("art/tsample/panel"), type = 1, color = "#FFF6E5" }) },
    children = {
        node { name = "Header", rect = true, position = { 0, 3, 0 } },
        node { name = "Body", scale = { 1, 1, 1 }, children = { node { name = "Row" } } },
    },
}
