-- The classic result without a new best: the score counts up, the best shows, the box bar starts full when the
-- kept progress is past its target, the needle sweeps and sets the multiplied reward, and collecting it pays
-- exactly what was shown.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
local ui = drive.find("UIManager"):GetComponent(minigame_6.UIManager)
ui:CloseUI(2)
ui:ShowUI(102)
drive.wait(function() return drive.find("GameOverPop") ~= nil end)
local pop = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
pop:Init(1, 0, 3001, 5000)

local bar = drive.find("GameOverPop/node_progress/img_bar"):GetComponent(RectTransform)
assert(math.abs(bar.sizeDelta.x - 429) < 0.01, "the bar starts past its end: " .. bar.sizeDelta.x)
assert(drive.find("GameOverPop/txt_gameover").activeSelf and not drive.find("GameOverPop/node_best").activeSelf)
assert(drive.text("GameOverPop/node_record/txt_bestscore") == "5000")
assert(drive.text("GameOverPop/node_score/txt_score") == "0")
assert(pop.getCoins == 20 and drive.text("GameOverPop/btn_continue/node_layout/txt_count") == "+20", "reward " .. pop.getCoins)
assert(drive.pref("CURRENT_JIGSAW_PROGRESS") == 23001 and drive.pref("BESTSCORE_Classical") == 5000)

-- Nothing leaves before the entrance ends.
drive.seconds(0.5)
drive.back()
assert(drive.visible("GameOverPop/node_score") and not pop.canClick, "left during the entrance")
drive.wait(function() return pop.canClick end, 5)
assert(drive.text("GameOverPop/node_score/txt_score") == "3001")

-- The needle sweeps end to end, one sweep at a time, and the shown reward follows its zone.
local point = drive.find("GameOverPop/node_multiple/img_point").transform
local low, high, seen = 1000, -1000, {}
for frame = 1, 200 do
    drive.frames(1)
    local x = point.localPosition.x
    low, high = math.min(low, x), math.max(high, x)
    local shown = drive.text("GameOverPop/btn_ads/node_layout/txt_count")
    local zone = (x <= -128 or x >= 125) and 2 or ((x <= -44 or x >= 44) and 3 or 5)
    seen[shown] = true
    assert(x >= -203.01 and x <= 200.01, "the needle left its track: " .. x)
    assert(shown == "+" .. (20 * zone) or frame == 1, "frame " .. frame .. " shows " .. shown .. " at " .. x)
end
assert(low < -200 and high > 197, "the needle did not sweep: " .. low .. " .. " .. high)
assert(seen["+40"] and seen["+60"] and seen["+100"], "not every multiplier showed")

-- Collect the multiplied reward: the coins shown are the coins paid, and the needle stops.
local shown = tonumber(drive.text("GameOverPop/btn_ads/node_layout/txt_count"):sub(2))
drive.tap("GameOverPop/btn_ads")
assert(drive.pref("PLAYERCOINNUM") == shown, "paid " .. tostring(drive.pref("PLAYERCOINNUM")) .. " for " .. shown)
local stopped = point.localPosition.x
drive.frames(6)
assert(point.localPosition.x == stopped and pop.collected and not pop.canClick, "the needle went on")
print("pops result ok")
