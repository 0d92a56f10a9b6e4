-- One goal counter: the goal's icon, the items still to collect and a tick once done.
return node {
    name = "TargetItem", rect = true, size = { 100, 96 },
    components = { component("minigame_6.TargetItem") },
    children = {
        image { name = "spine_effect1", sprite = "tgamepanel/glow", size = { 110, 110 }, position = { 0, 14, 0 },
                color = "#FFE7A0", active = false },
        image { name = "img_icon", sprite = "tgamepanel/block_10", size = { 64, 64 }, position = { 0, 14, 0 },
                children = { image { name = "img_ice", sprite = "tgamepanel/ice", size = { 64, 64 }, active = false } } },
        image { name = "img_highlight", sprite = "tgamepanel/block_10", size = { 64, 64 }, position = { 0, 14, 0 }, color = "#FFFFFFAA",
                active = false },
        image { name = "spine_effect2", sprite = "tgamepanel/ring", size = { 90, 90 }, position = { 0, 14, 0 },
                active = false },
        label { name = "txt_num", text = "0", fontSize = 30, color = "#FFFFFF", box = { 100, 40 },
                position = { 0, -32, 0 } },
        image { name = "spine_tick", sprite = "tgamepanel/goal_tick", size = { 52, 52 }, position = { 26, -10, 0 },
                active = false },
    },
}
