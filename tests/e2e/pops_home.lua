-- The home screen's pop-ups from an empty store: the privacy notice, settings and their switches against the
-- pause pop-up's, the how-to pages, ten free coin presses, and the quit question.
local function panels() return drive.find("UIManager"):GetComponent(minigame_6.UIManager) end
local function shown(path) drive.wait(function() return drive.visible(path) end) end
local function gone(path) drive.wait(function() return not drive.visible(path) end) end
local function settle() drive.seconds(0.5) end  -- pop-up entrances

-- The privacy notice stays until accepted; the back key asks whether to leave instead, above it.
shown("MainPanel/btn_classic")
drive.find("MainPanel"):GetComponent(minigame_6.MainPanel):TestShowPrivacy()
shown("PrivacyPop/btn_accept")
settle()
drive.back()
shown("QuitPop/btn_resume")
settle()
drive.tap("QuitPop/btn_resume")
gone("QuitPop/node_info")
assert(drive.visible("PrivacyPop/btn_accept"), "the back key dismissed the privacy notice")
drive.tap("PrivacyPop/btn_accept")
gone("PrivacyPop/node_info")
assert(drive.pref("ACCEPT_PRIVACY") == 1, "privacy not recorded: " .. tostring(drive.pref("ACCEPT_PRIVACY")))

-- Settings: the version, and the sound switch flips the stored state and its look.
drive.tap("MainPanel/node_top/btn_setting")
shown("SettingPop/node_info")
settle()
assert(drive.text("SettingPop/txt_version") == "V1.0.0", "version " .. tostring(drive.text("SettingPop/txt_version")))
assert(drive.visible("SettingPop/node_sound/btn_switch/node_on"), "sound starts on")
drive.tap("SettingPop/node_sound/btn_switch")
assert(drive.visible("SettingPop/node_sound/btn_switch/node_off"), "the switch did not turn off")
assert(not drive.visible("SettingPop/node_sound/btn_switch/node_on"))
assert(drive.pref("SOUND_STATE") == 0, "sound state " .. tostring(drive.pref("SOUND_STATE")))
drive.tap("SettingPop/btn_close")
gone("SettingPop/node_info")

-- The pause pop-up shows what settings left, and its change shows in settings again.
panels():ShowUI(101)
shown("PausePop/node_info")
settle()
assert(drive.visible("PausePop/node_sound/btn_switch/node_off"), "pause does not show the sound switch off")
assert(drive.visible("PausePop/node_music/btn_switch/node_" .. (drive.pref("MUSIC_STATE") == 1 and "on" or "off")))
drive.tap("PausePop/node_sound/btn_switch")
drive.tap("PausePop/node_vibration/btn_switch")
assert(drive.pref("SOUND_STATE") == 1 and drive.pref("VIBRATE_STATE") == 0, "pause switches not stored")
drive.tap("PausePop/btn_close")
gone("PausePop/node_info")
drive.tap("MainPanel/node_top/btn_setting")
shown("SettingPop/node_info")
settle()
assert(drive.visible("SettingPop/node_sound/btn_switch/node_on"), "settings missed the pause pop-up's change")
assert(drive.visible("SettingPop/node_vibration/btn_switch/node_off"))

-- Quit asks first and opens above settings; staying keeps settings open.
drive.tap("SettingPop/btn_end")
shown("QuitPop/btn_resume")
settle()
drive.tap("QuitPop/btn_resume")
gone("QuitPop/node_info")
assert(drive.visible("SettingPop/node_info"), "settings closed with the quit question")
drive.tap("SettingPop/btn_close")
gone("SettingPop/node_info")

-- How to play: three pages, the dots follow "Next" and a swipe, "Play!" on the last page closes.
drive.tap("MainPanel/node_top/btn_tip")
shown("TipsPop/node_1/btn_next")
drive.seconds(0.3)
assert(drive.visible("TipsPop/node_dots/dot1/img_light") and not drive.visible("TipsPop/node_dots/dot2/img_light"))
assert(drive.visible("TipsPop/node_1/txt_title1") and not drive.visible("TipsPop/node_1/btn_close"))
drive.tap("TipsPop/node_1/btn_next")
drive.seconds(1)
assert(drive.visible("TipsPop/node_dots/dot2/img_light") and not drive.visible("TipsPop/node_dots/dot1/img_light"), "next did not turn")
local centre = drive.position("TipsPop/node_main")
drive.down(centre.x + 300, centre.y)
for i = 1, 12 do drive.move(centre.x + 300 - i * 50, centre.y); drive.frames(1) end
drive.up(centre.x - 300, centre.y)
drive.seconds(1)
assert(drive.visible("TipsPop/node_dots/dot3/img_light"), "the swipe did not reach page 3")
local third = drive.position("TipsPop/node_3/btn_next")
assert(math.abs(third.x - centre.x) < 20, "page 3 is not in view: " .. third.x .. " vs " .. centre.x)
drive.tap("TipsPop/node_3/btn_next")
gone("TipsPop/node_main")

-- Ten free coin presses pay 100 each; then the button is grey and pays nothing.
for press = 1, 10 do
    drive.tap("MainPanel/node_top/node_coins")
    shown("GetCoinPop/btn_video")
    settle()
    drive.tap("GetCoinPop/btn_video")
    gone("GetCoinPop/node_info")
    assert(drive.pref("PLAYERCOINNUM") == press * 100, "coins after press " .. press)
end
drive.seconds(2)
assert(drive.text("MainPanel/node_coins/txt_count") == "1,000", "label " .. tostring(drive.text("MainPanel/node_coins/txt_count")))
drive.tap("MainPanel/node_top/node_coins")
shown("GetCoinPop/btn_video")
settle()
local video = drive.find("GetCoinPop/btn_video"):GetComponent(Button)
assert(not video.interactable, "the spent video button still takes taps")
drive.tap("GetCoinPop/btn_video")
assert(drive.visible("GetCoinPop/node_info") and drive.pref("PLAYERCOINNUM") == 1000, "a grey button paid")
drive.tap("GetCoinPop/btn_close")
gone("GetCoinPop/node_info")
-- The challenge introduction: its lines pop in one after another (the second and fourth almost at once), its
-- button last; the button closes it.
panels():ShowUI(106, function() end)
shown("TipsPop/node_challenge")
assert(not drive.visible("TipsPop/node_main") and not drive.visible("TipsPop/node_dots"))
local function grown(i) return drive.find("node_challenge/img_" .. i).transform.localScale.x end
drive.frames(18)  -- 0.3 s
assert(grown(1) > 0.9 and grown(2) == 0, "first line " .. grown(1) .. ", second " .. grown(2))
drive.frames(10)  -- 0.47 s: the second line is already up
assert(grown(2) > 0.9 and grown(3) == 0)
drive.seconds(2.2)
for i = 1, 5 do assert(math.abs(grown(i) - 1) < 0.01, "line " .. i .. " did not settle") end
drive.tap("TipsPop/node_challenge/btn_next")
gone("TipsPop/node_challenge")
print("pops home ok")
