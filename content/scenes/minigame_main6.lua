-- The puzzle's scene, loaded beside the client's own: its services, and the canvas the panel manager fills.
-- The starter hands over to the panel manager, which opens the loading panel and, through it, the home screen.
return scene {
    node { name = "EventBrocast", components = { component("minigame_6.Quillet_2025.Assets.Scripts.Manager.EventBrocast") } },
    node { name = "AudioManager", components = { component("minigame_6.AudioManager") } },
    node { name = "DateChecker", components = { component("minigame_6.DateChecker") } },
    node {
        name = "UIManager",
        rect = true,
        components = {
            component("Canvas"),
            component("CanvasScaler"),
            component("GraphicRaycaster"),
            component("minigame_6.UIManager", {
                isTest = false,
                uiCanvas = ref("", "Canvas"),
                transform_UILayer = ref("UILayer", "RectTransform"),
                transform_PopLayer = ref("PopLayer", "RectTransform"),
            }),
            component("minigame_6.GameStarter"),
        },
        children = {
            image { name = "Background", sprite = "tcommon/bg_night", anchor = "stretch" },
            group { name = "UILayer", anchor = "stretch" },
            group { name = "PopLayer", anchor = "stretch" },
            group {
                name = "Toast",
                anchor = "stretch",
                components = { component("minigame_6.FloatingTextManager", {
                    Img_Bg = ref("Toast/Img_Bg", "Image"),
                    Text_Tip = ref("Toast/Img_Bg/Text_Tip", "Text"),
                }) },
                children = {
                    image { name = "Img_Bg", sprite = "tcommon/pill", sliced = true, size = { 560, 96 },
                            color = "#141937E6", active = false,
                            children = { label { name = "Text_Tip", text = "", fontSize = 34, color = "#FFFFFF",
                                                 box = { 520, 80 } } } },
                },
            },
        },
    },
}
