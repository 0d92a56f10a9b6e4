-- The back key on the pop-ups a finger opens: each time the newest pop-up on the screen takes it and closes, and
-- nothing opens behind it; on a screen it does the screen's own step back.
local record = drive.include("plan.lua")
local function shown(path) drive.wait(function() return drive.visible(path) end) end
local function gone(path) drive.wait(function() return not drive.visible(path) end) end
local function back(name)
    drive.back()
    drive.seconds(0.6)
    record.shot(name)
end
-- Taps a button and waits for what it opens; the window must show it too before the next press.
local opened = 0
local function open(button, popup)
    drive.tap(button)
    shown(popup)
    drive.seconds(0.6)
    opened = opened + 1
    record.shot("open" .. opened)
end

-- The home screen asks whether to leave; the question takes the next press itself.
back("home-quit")
assert(drive.visible("QuitPop/btn_resume"), "the home screen's back key did not ask to leave")
back("quit-closed")
assert(not drive.visible("QuitPop/node_info"), "the quit question ignored the back key")

-- Settings over the home screen closes; the quit question over settings closes alone.
open("MainPanel/node_top/btn_setting", "SettingPop/node_info")
back("settings-closed")
assert(not drive.visible("SettingPop/node_info") and not drive.visible("QuitPop/node_info"),
       "the back key on settings did not just close them")
open("MainPanel/node_top/btn_setting", "SettingPop/node_info")
open("SettingPop/btn_end", "QuitPop/btn_resume")
back("settings-quit-closed")
assert(not drive.visible("QuitPop/node_info") and drive.visible("SettingPop/node_info"), "quit over settings")
back("settings-closed-again")
assert(not drive.visible("SettingPop/node_info"))

-- How to play and free coins close.
open("MainPanel/node_top/btn_tip", "TipsPop/node_main")
back("tips-closed")
assert(not drive.visible("TipsPop/node_main"), "the how-to ignored the back key")
open("MainPanel/node_top/node_coins", "GetCoinPop/btn_video")
back("coins-closed")
assert(not drive.visible("GetCoinPop/node_info"), "the free coins ignored the back key")

-- The jigsaw list's how-to closes; then the list steps back home.
open("MainPanel/btn_jigsaw", "JigsawPanel/node_top/btn_info")
open("JigsawPanel/node_top/btn_info", "JigsawInfoPop/node_1")
drive.seconds(1.2)  -- its steps pop in
back("jigsaw-info-closed")
assert(not drive.visible("JigsawInfoPop/node_1") and drive.visible("JigsawPanel/node_main"))
back("jigsaw-list-left")
shown("MainPanel/btn_classic")

-- In a game: the back key pauses; on the pause pop-up it closes it and the game goes on.
open("MainPanel/btn_classic", "GamePanel/node_map")
drive.seconds(2.5)
record.shot("game")
back("game-paused")
assert(drive.visible("PausePop/btn_end"), "the back key did not pause")
back("pause-closed")
assert(not drive.visible("PausePop/node_info") and drive.visible("GamePanel/node_map"), "pause ignored the back key")

-- Home again, where the quit question's "Quit" ends the game as a closed window does.
drive.include("../e2e/lib/board.lua").endFromPause()
shown("MainPanel/btn_classic")
drive.seconds(1)
back("home-again")
shown("QuitPop/btn_end")
drive.tap("QuitPop/btn_end")
record.exit()
record.done()
