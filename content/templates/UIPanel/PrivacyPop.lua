-- What the game keeps and sends; play starts once it is accepted.
local lines = {
    "Your scores, coins and settings",
    "stay on this device.",
    "The game may send anonymous play",
    "events (a game's score and length,",
    "with a random player number) to",
    "help us improve it.",
    "No ads. No account. Nothing sold.",
}
local children = {
    image { name = "img_icon", sprite = "tcommon/icon_info", size = { 96, 96 }, color = "#4D8DFF",
            position = { 0, 250, 0 } },
}
for i, line in ipairs(lines) do
    children[#children + 1] = label { name = "txt_line" .. i, text = line, fontSize = 30, box = { 580, 44 },
                                      position = { 0, 170 - (i - 1) * 46 - (i == #lines and 20 or 0), 0 } }
end
-- The pop-up writes the site's address into the link when it opens.
children[#children + 1] = label { name = "txt_policy", fontSize = 30, box = { 580, 44 }, position = { 0, -186, 0 },
                                  touch = true, components = { component("minigame_6.LinkOpener") },
                                  text = "Read the <alink=https://vossel.example/privacy.html>"
                                      .. "<color=#4D8DFF>privacy policy</color></a>" }
children[#children + 1] = button { name = "btn_accept", text = "Accept", size = { 360, 116 },
                                   position = { 0, -290, 0 } }
return popup { name = "PrivacyPop", title = "Your privacy", height = 860,
               components = { component("minigame_6.PrivacyPop") }, children = children }
