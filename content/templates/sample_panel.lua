-- A panel card with a title and a row inside, built with the helpers of lib/.
return node {
    name = "SamplePanel",
    rect = true,
    components = { component("Image", { sprite = asset("art/tsample/panel"), type = 1, color = "#FFF6E5" }) },
    children = {
        label { name = "Header", text = "Sample", size = 40, position = { 0, 120, 0 } },
        node { name = "Body", scale = { 1, 1, 1 }, children = { node { name = "Row" } } },
    },
}
