-- What the shipped templates give the UI kit's texts: the rating pop-up's thank-you line is an emoji text that
-- its template gives the emoji material, so the heart after the words draws from the emoji atlas.
local shots = os.getenv("VOSSEL_SHOT_DIR")
local function panels() return drive.find("UIManager"):GetComponent(minigame_6.UIManager) end
local RATE_POP = 109
local HEART = { r = 0xFF, g = 0x5D, b = 0x6C }

local function near(p, colour)
    return math.abs(p.r - colour.r) < 24 and math.abs(p.g - colour.g) < 24 and math.abs(p.b - colour.b) < 24
end

drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
panels():ShowUI(RATE_POP)
drive.wait(function() return drive.visible("RatePop/node_info/txt_content") end)
drive.seconds(1)  -- the entrance
if shots then
    drive.shot(shots .. "/wired_text.png")
end

local line = drive.find("RatePop/node_info/txt_content")
local text = line:GetComponent("EmojiText")
assert(text, "the thank-you line is no emoji text")
local rows = {
    { what = "the emoji material", check = function() return text.material and text.material.shader.name == "UI/EmojiText" end },
    { what = "the emoji atlas on it", check = function() return text.material:HasProperty("_EmojiTex") end },
    { what = "the heart drawn after the words", check = function()
        -- Along the line's middle, right of its centre: the heart's coral, which no glyph or card has.
        local at = drive.position("RatePop/node_info/txt_content")
        local hearts = 0
        for dx = 0, 300, 2 do
            for dy = -8, 8, 4 do
                local p = drive.pixel(math.floor(at.x + dx), math.floor(at.y + dy))
                if p and near(p, HEART) then
                    hearts = hearts + 1
                end
            end
        end
        return hearts >= 20, hearts .. " heart pixels"
    end },
}
for _, row in ipairs(rows) do
    local ok, detail = row.check()
    assert(ok, row.what .. " is missing" .. (detail and (": " .. detail) or ""))
end
print("wired text ok")
