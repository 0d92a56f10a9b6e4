-- The combo badge: the word, its count in digits and two turning glows behind them.
local function digit(name, x)
    return image { name = name, sprite = "tcombo/0", size = { 64, 84 }, position = { x, 0, 0 } }
end

return group {
    name = "Combo", size = { 300, 140 },
    children = {
        image { name = "img_bg1", sprite = "tgamepanel/rays", size = { 260, 260 }, position = { 150, 0, 0 } },
        image { name = "img_bg2", sprite = "tcommon/glow", size = { 220, 220 }, color = "#FFE681AA",
                position = { 150, 0, 0 } },
        image { name = "img_combo", sprite = "tcombo/combo", size = { 250, 92 } },
        group {
            name = "node_num", size = { 140, 90 }, position = { 160, 0, 0 },
            children = { digit("img_num1", 0), digit("img_num2", -30), digit("img_num3", 30) },
        },
    },
}
