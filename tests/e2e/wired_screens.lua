-- What the puzzle's shipped screens wire, with the site's host set to site.test: the privacy notice's link is
-- laid out without its tags and a tap on its words opens the policy page, a tap beside them nothing; the
-- settings' page links open the same site.
local shots = os.getenv("VOSSEL_SHOT_DIR")
local function panels() return drive.find("UIManager"):GetComponent(minigame_6.UIManager) end
local PRIVACY_POP, SETTING_POP = 111, 116
local SITE = "https://site.test"

local function opened() return drive.opened() end
local function lastOpened()
    local all = opened()
    return all[#all]
end
-- Taps a screen point and answers what that opened, if anything.
local function tapAt(x, y)
    local before = #opened()
    drive.down(x, y)
    drive.frames(1)
    drive.up(x, y)
    drive.frames(2)
    return #opened() > before and lastOpened() or nil
end

drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
panels():ShowUI(PRIVACY_POP)
drive.wait(function() return drive.visible("PrivacyPop/node_info/txt_policy") end)
drive.seconds(1)  -- the entrance
if shots then
    drive.shot(shots .. "/wired_screens_privacy.png")
end
local policy = drive.find("PrivacyPop/node_info/txt_policy")
assert(policy:GetComponent(typeof(minigame_6.LinkOpener)), "the privacy link has no opener")
local text = policy:GetComponent(typeof(Text))
local at = drive.position("PrivacyPop/node_info/txt_policy")
-- "Read the privacy policy": the tags lay out nothing, so the line is as wide as its words.
local shown = "Read the privacy policy"
local width = text.preferredWidth
local scale = Screen.width / 750  -- screen pixels a canvas unit
local rows = {
    { what = "the tags laid out as nothing", check = function()
        return width > 0 and width < #shown * text.fontSize * 0.62, "width " .. width
    end },
    { what = "a tap on the link's words opening the policy page", check = function()
        local got = tapAt(at.x + width * 0.3 * scale, at.y)
        return got == SITE .. "/privacy.html", tostring(got)
    end },
    { what = "a tap beside the link opening nothing", check = function()
        local got = tapAt(at.x - width * 0.45 * scale, at.y)
        return got == nil, tostring(got)
    end },
}
for _, row in ipairs(rows) do
    local ok, detail = row.check()
    assert(ok, row.what .. " failed" .. (detail and (": " .. detail) or ""))
end
drive.tap("PrivacyPop/btn_accept")
drive.wait(function() return not drive.visible("PrivacyPop/node_info") end)

-- The settings' links follow the same setting.
panels():ShowUI(SETTING_POP)
drive.wait(function() return drive.visible("SettingPop/node_info") end)
drive.seconds(1)
for _, link in ipairs({ { "txt_privacy", "/privacy.html" }, { "txt_terms", "/terms-of-use.html" } }) do
    local before = #opened()
    drive.tap("SettingPop/" .. link[1])
    assert(#opened() == before + 1 and lastOpened() == SITE .. link[2], link[1] .. " opened " .. tostring(lastOpened()))
end
print("wired screens ok")
