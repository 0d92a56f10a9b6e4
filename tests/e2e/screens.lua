-- Every screen and pop-up at this run's --size: each thing a finger can press is at least 88 canvas units on its
-- short side and lies on the screen; the month map shows no level node under its header or its play button and
-- its band ends softly; light labels on the cream cards stand out from them; the jigsaw board uses the width.
-- With VOSSEL_SHOT_DIR set, each screen is also drawn there as SIZE-NAME.png to be looked at.
local B = drive.include("lib/board.lua")
local function ui() return drive.find("UIManager"):GetComponent(minigame_6.UIManager) end
local screen = { width = Screen.width, height = Screen.height }
local size = screen.width .. "x" .. screen.height
local TARGET = 88  -- the smallest touch target, in canvas units
local problems = {}

local function shown(path, seconds) drive.wait(function() return drive.visible(path) end, seconds) end
local function gone(path) drive.wait(function() return not drive.visible(path) end) end

local function look(name)
    drive.seconds(0.7)  -- entrances settle
    local folder = os.getenv("VOSSEL_SHOT_DIR")
    if folder then
        drive.shot(folder .. "/" .. size .. "-" .. name .. ".png")
    end
    for _, t in ipairs(drive.targets()) do
        if t.click then
            local short = math.min(t.width, t.height) / B.PX
            if short < TARGET - 0.5 then
                problems[#problems + 1] = string.format("%s: %s is %.0f units", name, t.path, short)
            end
            local halfW, halfH = t.width / 2, t.height / 2
            local scrolled = t.path:lower():find("/viewport/", 1, true)  -- a list's items scroll past its edges
            if not scrolled and (t.x - halfW < -1 or t.y - halfH < -1 or t.x + halfW > screen.width + 1 or
                                 t.y + halfH > screen.height + 1) then
                problems[#problems + 1] = string.format("%s: %s leaves the screen", name, t.path)
            end
        end
    end
end

-- Relative luminance of a drawn pixel, and the contrast of the darkest against the lightest pixel of a label's
-- box: a light label on a light card needs a dark ring round its glyphs to reach LEGIBLE.
local LEGIBLE = 4.5
local function luminance(p)
    local function linear(c)
        c = c / 255
        return c <= 0.04045 and c / 12.92 or ((c + 0.055) / 1.055) ^ 2.4
    end
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b)
end
local function legible(name, path)
    local r = drive.rect(path)
    local darkest, lightest = 1, 0
    for y = math.floor(r.top), math.floor(r.bottom), 2 do
        for x = math.floor(r.left), math.floor(r.right), 2 do
            local p = drive.pixel(x, y)
            if p then
                local l = luminance(p)
                darkest, lightest = math.min(darkest, l), math.max(lightest, l)
            end
        end
    end
    local contrast = (lightest + 0.05) / (darkest + 0.05)
    if contrast < LEGIBLE then
        problems[#problems + 1] = string.format("%s: %s has a contrast of %.1f", name, path, contrast)
    end
end

-- The colour step between two heights (screen pixels from the top), an eighth of the way in.
local function step(y1, y2)
    local x = math.floor(screen.width / 8)
    local a, b = drive.pixel(x, math.floor(y1)), drive.pixel(x, math.floor(y2))
    return math.max(math.abs(a.r - b.r), math.abs(a.g - b.g), math.abs(a.b - b.b))
end
local SOFT = 16  -- the most an edge may step by, per colour channel, to read as soft

local function tapped(button, popup, name)
    drive.tap(button)
    shown(popup)
    look(name)
end

local function back(path)
    drive.back()
    gone(path)
end

shown("MainPanel/btn_classic", 60)
drive.seconds(2)
look("home")
tapped("MainPanel/node_top/btn_setting", "SettingPop/node_info", "settings")
tapped("SettingPop/btn_end", "QuitPop/btn_resume", "quit")
back("QuitPop/node_info")
back("SettingPop/node_info")
tapped("MainPanel/node_top/btn_tip", "TipsPop/node_main", "howto")
back("TipsPop/node_main")
tapped("MainPanel/node_top/node_coins", "GetCoinPop/btn_video", "coins")
legible("coins", "GetCoinPop/txt_amount")
back("GetCoinPop/node_info")
drive.find("MainPanel"):GetComponent(minigame_6.MainPanel):TestShowPrivacy()
shown("PrivacyPop/btn_accept")
look("privacy")
drive.tap("PrivacyPop/btn_accept")
gone("PrivacyPop/node_info")

-- The collection, a picture's board with a piece placed, the how-tos and the more-pieces offer.
tapped("MainPanel/btn_jigsaw", "JigsawPanel/node_main", "jigsaw-list")
tapped("JigsawPanel/node_top/btn_info", "JigsawInfoPop/node_1", "jigsaw-howto")
drive.seconds(1.2)
back("JigsawInfoPop/node_1")
tapped("JigsawPanel/item_jigsaw_2", "JigsawCompletedPop/img_finish", "jigsaw-finished")
drive.back()
shown("JigsawPanel/node_main")
tapped("JigsawPanel/item_jigsaw_1", "JigsawDetailPanel/node_jigsaw", "jigsaw-board")
-- Up to 3:4 the board spans most of the screen's width, not a phone's column with empty sides.
local board = drive.rect("JigsawDetailPanel/node_jigsaw/img_board")
if screen.width / screen.height <= 0.76 and board.right - board.left < 0.8 * screen.width then
    problems[#problems + 1] = string.format("jigsaw-board: the board spans %.0f of %d pixels",
                                            board.right - board.left, screen.width)
end
tapped("JigsawDetailPanel/node_top/btn_info", "JigsawTipsPop/node_info", "jigsaw-more")
back("JigsawTipsPop/node_info")
drive.back()
shown("JigsawPanel/node_main")
drive.seconds(0.5)
drive.back()
shown("MainPanel/btn_classic")

-- A classic game, its pause and shop, and its result.
drive.seconds(0.5)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return B.read() and B.piece(1) end, 20)
drive.seconds(2)
look("game")
tapped("GamePanel/btn_setting", "PausePop/btn_end", "pause")
back("PausePop/node_info")
tapped("GamePanel/node_bottom/node_prop", "PropPop/btn_buy", "shop")
back("PropPop/node_info")
ui():ShowUI(102)
shown("GameOverPop/node_score")
local result = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
result:Init(1, 0, 2500, 1000)
drive.wait(function() return result.canClick end, 8)
look("result")
legible("result", "GameOverPop/node_score/txt_content")
-- Free coins fly to the result's counter with "+N" shown over the cream card.
drive.tap("GameOverPop/node_coins")
shown("GetCoinPop/btn_video")
drive.seconds(0.7)
drive.tap("GetCoinPop/btn_video")
gone("GetCoinPop/node_info")
drive.frames(12)
legible("coin flight", "CollectCoin/txt_add")
local folder = os.getenv("VOSSEL_SHOT_DIR")
if folder then
    drive.shot(folder .. "/" .. size .. "-coins-flying.png")
end
drive.seconds(3)
drive.back()
drive.wait(function() return drive.visible("MainPanel/btn_classic") or drive.visible("BoxBonusPop/node_items") end)
if drive.visible("BoxBonusPop/node_items") then
    drive.wait(function() return drive.find("BoxBonusPop"):GetComponent(minigame_6.BoxBonusPop).canClick end, 8)
    look("box")
    drive.back()
end
shown("MainPanel/btn_classic")

-- The month map: the path between the header card and the play button; the badges.
drive.wait(function() return drive.include("lib/months.lua").served() ~= nil end, 30)
drive.seconds(0.5)
tapped("MainPanel/btn_challenge", "NewChallengeLevelPanel/btn_enter", "map")
drive.seconds(1)
local view, header, play = drive.rect("NewChallengeLevelPanel/node_map"), drive.rect("NewChallengeLevelPanel/img_header"),
    drive.rect("NewChallengeLevelPanel/btn_enter")
if view.top < header.bottom - 1 then
    problems[#problems + 1] = "map: the path runs under the header card"
end
if view.bottom > play.top + 1 then
    problems[#problems + 1] = "map: the path runs under the play button"
end
-- The band's first row against the header card's body above it and against the sky below it.
local edges = {
    top = step(view.top + 2 * B.PX, header.bottom - 24 * B.PX),
    bottom = step(view.bottom - 2 * B.PX, view.bottom + 3 * B.PX),
}
for edge, by in pairs(edges) do
    if by > SOFT then
        problems[#problems + 1] = string.format("map: the band's %s edge steps by %d", edge, by)
    end
end
look("map")
tapped("NewChallengeLevelPanel/node_top/btn_gold", "BadgePanel/node_main", "badges")
drive.back()
shown("NewChallengeLevelPanel/btn_enter")
tapped("NewChallengeLevelPanel/node_gold", "BadgeDetailPop/node_info", "badge")
drive.seconds(0.5)
back("BadgeDetailPop/node_info")

assert(#problems == 0, size .. ":\n" .. table.concat(problems, "\n"))
print("screens " .. size .. " ok")
