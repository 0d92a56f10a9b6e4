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
            -- Coins paid with an effect: they burst out around the middle of the screen, above every pop-up,
            -- and fly to the coin icon of the panel that counts them, while "+N" shows.
            group {
                name = "CollectCoin",
                anchor = "stretch",
                components = { component("minigame_6.CollectCoinManager", {
                    collect_coin = ref("CollectCoin/coin_burst", "ParticleAnimCalc"),
                    Text_AddNum = ref("CollectCoin/txt_add", "Text"),
                }) },
                children = {
                    group {
                        name = "coin_burst",
                        components = { component("ParticleAnimCalc", {
                            -- The scene pays with a range of 1: the curve itself is the burst's radius in units.
                            rangeCurve = { { 0, 90 }, { 1, 250 } },
                            part0 = 0.3, partWait1 = 0.25, velocity1 = 900, velocity2 = 2600,
                        }) },
                        children = {
                            group {
                                name = "tr_effect",
                                children = {
                                    image { name = "particle_fly1", sprite = "tcommon/coin", size = { 64, 64 },
                                            touch = false, active = false },
                                    group { name = "pos_target" },
                                },
                            },
                        },
                    },
                    label { name = "txt_add", text = "+0", fontSize = 72, color = gold, outline = ink, box = { 400, 96 },
                            position = { 0, 140, 0 }, active = false },
                },
            },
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
