-- A saved classic game with no room left: the revive offer counts down unanswered, the game ends, the result
-- counts up and pays its coins, and "Collect" starts a new game with the music on. The shop sells a rotate prop
-- that is put to use at once, and the pause pop-up leaves the new game for the home screen, keeping it for later.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(2)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return drive.visible("RevivePop/btn_buy") end, 15)
assert(drive.visible("GamePanel/node_map"), "the bar closed under the offer")
assert(drive.text("RevivePop/txt_countdown") == "5")

-- Unanswered, the offer ends the game; the bar closes and the result comes up over the home-less screen.
drive.wait(function() return drive.visible("GameOverPop/node_score") end, 15)
assert(not drive.visible("RevivePop/node_info") and not drive.visible("GamePanel/node_map"))
local result = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
drive.wait(function() return result.canClick end, 10)
assert(drive.text("GameOverPop/node_score/txt_score") == "40" and drive.text("GameOverPop/node_record/txt_bestscore") == "1000",
       "score " .. tostring(drive.text("GameOverPop/node_score/txt_score")) .. " best " .. tostring(drive.text("GameOverPop/node_record/txt_bestscore")))
assert(drive.text("GameOverPop/node_coins/txt_count") == "500")
local music = drive.find("AudioManager/BGM"):GetComponent(AudioSource)
assert(not music.isPlaying, "the music plays on under the result")
assert(drive.pref("CURRENT_JIGSAW_PROGRESS") == 40, "box progress " .. tostring(drive.pref("CURRENT_JIGSAW_PROGRESS")))

drive.tap("GameOverPop/btn_continue")
assert(drive.pref("PLAYERCOINNUM") == 510, "collected " .. tostring(drive.pref("PLAYERCOINNUM")))
drive.wait(function() return drive.visible("GamePanel/node_map") end, 10)
drive.frames(2)
assert(not drive.visible("GameOverPop/node_score"), "the result stayed over the new game")
assert(music.isPlaying, "the new game started without its music")
assert(drive.text("GamePanel/node_classic_top/txt_score") == "0", "the new game kept the old score")
assert(drive.pref("MAPDATA_CLASSIC") == "", "the lost board was kept")

-- No rotate prop left: the bar's button opens the shop; 200 of the coins buy one and rotate mode is on at once.
drive.seconds(2)
drive.tap("GamePanel/node_prop")
drive.wait(function() return drive.visible("PropPop/btn_buy") end)
drive.seconds(0.5)
drive.tap("PropPop/btn_buy")
drive.wait(function() return not drive.visible("PropPop/node_info") end)
local game = drive.find("Minigame6GameManager (Singleton)"):GetComponent(minigame_6.Minigame6GameManager)
assert(drive.pref("PLAYERCOINNUM") == 310 and drive.pref("PropState_Rotate") == 1, "the shop did not sell")
assert(game.InRotate, "rotate mode is off after the purchase")
assert(drive.text("GamePanel/node_prop/node_open/txt_count") == "x1", "prop button " ..
       tostring(drive.text("GamePanel/node_prop/node_open/txt_count")))
assert(drive.text("GamePanel/node_coins/txt_count") == "310", "the bar's coins")

-- Pause, then save and leave: the home screen shows and the game is kept for later.
drive.tap("GamePanel/btn_setting")
drive.wait(function() return drive.visible("PausePop/btn_end") end)
drive.seconds(0.5)
assert(drive.visible("PausePop/btn_end/img_icon1") and not drive.find("PausePop/btn_end/img_icon2").activeSelf)
assert(drive.visible("PausePop/btn_replay/node_layout/img_icon"), "a classic replay shows no video mark")
drive.tap("PausePop/btn_end")
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
assert(not drive.visible("GamePanel/node_map") and not drive.visible("PausePop/node_info"))
assert(#(drive.pref("BLOCKDATA_CLASSIC") or "") > 0, "the game was not kept")
print("pops game ok")
