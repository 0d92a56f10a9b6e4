-- A thank-you after a strong run of games.
local children = {
    close_button { position = { 250, 236, 0 } },
    label { name = "txt_content", text = "Thank you for playing! <quad name=heart size=34 width=1>", fontSize = 34,
            box = { 540, 50 }, position = { 0, -40, 0 }, emoji = true },
    button { name = "btn_ok", text = "OK", size = { 300, 112 }, position = { 0, -170, 0 } },
}
for i = 1, 5 do
    children[#children + 1] = image { name = "img_star" .. i, sprite = "tcommon/star", size = { 84, 84 },
                                      position = { (i - 3) * 96, 80, 0 } }
end
return popup { name = "RatePop", title = "Enjoying it?", height = 600,
               components = { component("minigame_6.RatePop") }, children = children }
