-- A small tree of plain objects; the pop-ups of the game use the kit's helpers in lib/ui.lua.
return node {
    name = "SamplePanel",
    position = { 0, 0, 0 },
    children = {
        node { name = "Header", position = { 0, 3, 0 } },
        node { name = "Body", scale = { 1, 1, 1 }, children = { node { name = "Row" } } },
    },
}
