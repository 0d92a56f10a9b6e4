-- The lists sample: an endless carousel of pages over a recycling list of a hundred rows with its scroll bar.
-- The script makes the pages and describes the rows.
local board = "#141937"

-- A dark rounded board that holds a scrolling component; it also catches the touches.
local function boardImage()
    return component("Image", { sprite = sprite("tcommon/card"), type = 1, color = board })
end

return group {
    name = "ListsSample",
    anchor = "stretch",
    components = { component("Canvas"), component("CanvasScaler"), component("GraphicRaycaster") },
    children = {
        image { name = "Background", sprite = "tcommon/bg_night", anchor = "stretch" },
        label { name = "Title", text = "Carousel and list", fontSize = 52, color = "#FFFFFF", position = { 0, 590, 0 } },
        group {
            name = "Carousel", size = { 702, 300 }, position = { 0, 380, 0 },
            components = {
                boardImage(),
                component("RectMask2D"),
                component("WrapScroll", { viewport = ref("Carousel", "RectTransform"),
                                          content = ref("Carousel/Content", "RectTransform"), scrollType = 1 }),
            },
            children = {
                group { name = "Content", anchor = { 0, 0.5, 0, 0.5 }, pivot = { 0, 0.5 }, size = { 702, 300 } },
                image {
                    name = "Page", sprite = "tcommon/card", sliced = true, size = { 702, 300 }, active = false,
                    anchor = { 0, 0.5, 0, 0.5 }, pivot = { 0, 0.5 },
                    children = {
                        label { name = "txt", text = "1", fontSize = 120, color = "#FFFFFF", box = { 300, 160 } },
                        label { name = "hint", text = "swipe", fontSize = 30, color = "#FFFFFFB0",
                                position = { 0, -100, 0 } },
                    },
                },
            },
        },
        group {
            name = "List", size = { 702, 780 }, position = { 0, -180, 0 },
            components = {
                boardImage(),
                component("RectMask2D"),
                component("RecurWrapScroll", {
                    viewport = ref("List", "RectTransform"), content = ref("List/Content", "RectTransform"),
                    sliderBar = ref("List/Track", "LiteScrollSlider"), vertical = true, fSpacing = 20,
                    fBottomOffset = 20, fAlignAfterStop = 100,
                }),
            },
            children = {
                group { name = "Content", anchor = "top", pivot = { 0.5, 1 }, size = { 702, 0 } },
                group {
                    name = "Row", size = { 630, 160 }, anchor = "top", pivot = { 0.5, 1 }, position = { -12, 0, 0 },
                    active = false,
                    components = { component("Image", { sprite = sprite("tcommon/card"), type = 1, color = cream }),
                                   component("RecurWrapScrollItem") },
                    children = {
                        image { name = "block", sprite = "tcommon/white", size = { 88, 88 }, position = { -240, 0, 0 } },
                        label { name = "txt", text = "Row", fontSize = 44, box = { 400, 60 }, position = { 40, 0, 0 },
                                align = 3 },
                    },
                },
                group {
                    name = "Track", size = { 12, 740 }, anchor = { 1, 0.5, 1, 0.5 }, position = { -20, 0, 0 },
                    components = { component("Image", { sprite = sprite("tcommon/white"), color = "#FFFFFF22" }),
                                   component("LiteScrollSlider", { slidingArea = ref("List/Track", "RectTransform"),
                                                                 slidingBar = ref("List/Track/Thumb", "RectTransform") }) },
                    children = { image { name = "Thumb", sprite = "tcommon/white", color = "#FFFFFFAA", size = { 12, 100 } } },
                },
            },
        },
    },
}
