-- The revive offer counts 5 to 0 and ends the game once; 500 coins or the free button revive instead; a
-- failed purchase shows the tip and the countdown goes on. The rotate-prop shop sells a prop for 200 coins.
local function shown(path) drive.wait(function() return drive.visible(path) end) end
local function gone(path) drive.wait(function() return not drive.visible(path) end) end
local function coins() return drive.pref("PLAYERCOINNUM") or 0 end
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
local ui = drive.find("UIManager"):GetComponent(minigame_6.UIManager)
ui:CloseUI(2)  -- as in a game, the home screen is gone and the offer holds the back key

local ends = 0
local function offer()
    ui:ShowUI(112, function() ends = ends + 1 end)
    shown("RevivePop/btn_buy")
end

-- Unanswered: 5, 4, 3, 2, 1, 0, then the end action runs once (about 5.3 s after the show) and the offer closes.
-- The back key does not hide it.
offer()
local seen = { drive.text("RevivePop/txt_countdown") }
assert(drive.text("RevivePop/btn_buy/txt_btn") == "500")
drive.back()
drive.frames(28)  -- frame counts keep the samples clear of the ticks (one second is 60 frames)
for second = 1, 4 do
    drive.frames(60)
    seen[#seen + 1] = drive.text("RevivePop/txt_countdown")
    assert(drive.visible("RevivePop/node_info"), "the offer closed early at second " .. second)
end
drive.frames(40)  -- 5.17 s: the last tick has shown 0, its beat still plays
seen[#seen + 1] = drive.text("RevivePop/txt_countdown")
assert(table.concat(seen, ",") == "5,4,3,2,1,0", "countdown read " .. table.concat(seen, ","))
assert(ends == 0 and drive.visible("RevivePop/node_info"), "ended before the last beat")
drive.frames(20)
assert(ends == 1 and not drive.visible("RevivePop/node_info"), "the offer did not end the game: " .. ends)
drive.seconds(2)
assert(ends == 1, "the end action ran again")

-- 400 coins: the tip, the countdown goes on to the end.
assert(coins() == 400, "seeded coins " .. tostring(coins()))
offer()
drive.seconds(0.5)
drive.tap("RevivePop/btn_buy")
drive.frames(10)
assert(drive.visible("RevivePop/node_tips"), "no tip without coins")
assert(coins() == 400 and drive.visible("RevivePop/node_info"))
drive.seconds(2)
assert(not drive.visible("RevivePop/node_tips"), "the tip stayed")
drive.seconds(3.5)
assert(ends == 2, "the countdown stopped after a failed purchase")

-- The free button revives at once; 500 coins revive and leave 0.
offer()
drive.seconds(0.5)
drive.tap("RevivePop/btn_ads")
gone("RevivePop/node_info")
drive.seconds(6)
assert(ends == 2, "a free revive still ended the game")
local function freeCoins()
    ui:ShowUI(114)
    shown("GetCoinPop/btn_video")
    drive.seconds(0.5)
    drive.tap("GetCoinPop/btn_video")
    gone("GetCoinPop/node_info")
end
freeCoins()
assert(coins() == 500)
offer()
drive.seconds(0.5)
drive.tap("RevivePop/btn_buy")
gone("RevivePop/node_info")
assert(coins() == 0, "revive cost " .. (500 - coins()))
drive.seconds(6)
assert(ends == 2, "a bought revive still ended the game")

-- The shop: short of 200 shows the tip; with exactly 200 the prop is bought and the coins spent; the free
-- button gives one too.
ui:ShowUI(108)
shown("PropPop/btn_buy")
drive.seconds(0.5)
assert(drive.text("PropPop/btn_buy/txt_count") == "200")
drive.tap("PropPop/btn_buy")
drive.frames(10)
assert(drive.visible("PropPop/node_tips") and coins() == 0 and (drive.pref("PropState_Rotate") or 0) == 0)
freeCoins()
assert(drive.visible("PropPop/btn_buy"), "the shop closed under the coin pop-up")
drive.tap("PropPop/btn_buy")
assert(drive.visible("PropPop/node_info") and coins() == 100, "100 coins bought a prop")
freeCoins()
drive.seconds(1.5)
drive.tap("PropPop/btn_buy")
gone("PropPop/node_info")
assert(coins() == 0 and drive.pref("PropState_Rotate") == 1, "bought: coins " .. coins())
ui:ShowUI(108)
shown("PropPop/btn_video")
drive.seconds(0.5)
drive.tap("PropPop/btn_video")
gone("PropPop/node_info")
assert(coins() == 0 and drive.pref("PropState_Rotate") == 2, "the free prop")
print("pops revive ok")
