-- Every screen and pop-up at this run's --size: each thing a finger can press is at least 88 canvas units on its
-- short side and lies on the screen, and the month map shows no level node under its header or its play button.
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
look("map")
tapped("NewChallengeLevelPanel/node_top/btn_gold", "BadgePanel/node_main", "badges")
drive.back()
shown("NewChallengeLevelPanel/btn_enter")
tapped("NewChallengeLevelPanel/node_gold", "BadgeDetailPop/node_info", "badge")
drive.seconds(0.5)
back("BadgeDetailPop/node_info")

assert(#problems == 0, size .. ":\n" .. table.concat(problems, "\n"))
print("screens " .. size .. " ok")
