-- The back key on every pop-up of the game: opened the way a player opens it (or by the panel manager, for the
-- two that nothing in the game opens), the newest pop-up on the screen takes the press, whatever the order the
-- panels were first shown in; the screens beneath stay as they were and nothing opens behind.
local B = drive.include("lib/board.lua")
local dial = drive.include("dial.lua")
local function ui() return drive.find("UIManager"):GetComponent(minigame_6.UIManager) end
local function shown(path, seconds) drive.wait(function() return drive.visible(path) end, seconds) end
local function gone(path) drive.wait(function() return not drive.visible(path) end) end
local function tapped(button, popup)
    drive.tap(button)
    shown(popup)
    drive.seconds(0.6)  -- the entrance
end
local function none(...)
    for _, path in ipairs({ ... }) do
        assert(not drive.visible(path), path .. " is on the screen")
    end
end
local HOME, QUIT, PAUSE = "MainPanel/btn_classic", "QuitPop/btn_resume", "PausePop/btn_end"
local function home()
    shown(HOME)
    drive.seconds(0.6)
end
local function inGame() return drive.visible("GamePanel/node_map") end

local servedMonth = drive.include("lib/months.lua").served

-- name, how it opens, what shows it, and what the back key leaves.
local cases = {
    { "quit question over the home screen", function() drive.back() end, QUIT, function()
        gone("QuitPop/node_info")
        assert(drive.visible(HOME))
    end },
    { "settings", function() tapped("MainPanel/node_top/btn_setting", "SettingPop/node_info") end, "SettingPop/node_info",
      function()
          gone("SettingPop/node_info")
          none(QUIT)
      end },
    { "quit question over settings", function()
        tapped("MainPanel/node_top/btn_setting", "SettingPop/node_info")
        tapped("SettingPop/btn_end", QUIT)
    end, QUIT, function()
        gone("QuitPop/node_info")
        assert(drive.visible("SettingPop/node_info"), "settings closed with the question above them")
        drive.back()
        gone("SettingPop/node_info")
        none(QUIT)
    end },
    { "how to play", function() tapped("MainPanel/node_top/btn_tip", "TipsPop/node_main") end, "TipsPop/node_main",
      function()
          gone("TipsPop/node_main")
          none(QUIT)
      end },
    { "free coins", function() tapped("MainPanel/node_top/node_coins", "GetCoinPop/btn_video") end,
      "GetCoinPop/btn_video", function()
          gone("GetCoinPop/node_info")
          none(QUIT)
          assert(drive.pref("PLAYERCOINNUM") == 1000, "the back key paid")
      end },
    { "privacy notice", function()
        drive.find("MainPanel"):GetComponent(minigame_6.MainPanel):TestShowPrivacy()
        shown("PrivacyPop/btn_accept")
        drive.seconds(0.6)
    end, "PrivacyPop/btn_accept", function()
        -- Not dismissed: it asks whether to leave, above itself; that question takes the next press.
        shown(QUIT)
        assert(drive.visible("PrivacyPop/btn_accept"), "the back key dismissed the privacy notice")
        drive.seconds(0.6)
        drive.back()
        gone("QuitPop/node_info")
        assert(drive.visible("PrivacyPop/btn_accept"), "the question took the notice with it")
        drive.tap("PrivacyPop/btn_accept")
        gone("PrivacyPop/node_info")
    end },
    { "confirmation", function()
        ui():ShowUI(105)
        shown("AttentionPop/node_info")
        drive.seconds(0.6)
    end, "AttentionPop/node_info", function()
        gone("AttentionPop/node_info")
        none(QUIT)
    end },
    { "bare pop-up", function()
        ui():ShowUI(107)
        shown("GuidPop/node_info")
    end, "GuidPop/node_info", function()
        gone("GuidPop/node_info")
        none(QUIT)
    end },
    { "rating over the home screen", function()
        ui():ShowUI(109)
        shown("RatePop/node_info")
        drive.seconds(0.6)
    end, "RatePop/node_info", function()
        gone("RatePop/node_info")
        assert(drive.visible(HOME))
        none(QUIT)
    end },
    -- The dead end the store keeps ends the game at once: the result leaves home through the full reward box.
    { "classic result", function()
        drive.tap(HOME)
        shown("GameOverPop/node_score", 20)
        local result = drive.find("GameOverPop"):GetComponent(minigame_6.GameOverPop)
        drive.wait(function() return result.canClick end, 8)
        dial.agrees("GameOverPop", result.getCoins, 100)
    end, "GameOverPop/node_score", function()
        shown("BoxBonusPop/node_items")
        none(PAUSE)
        assert(drive.pref("PLAYERCOINNUM") == 1000, "the back key on the result paid")
    end },
    { "reward box", function()
        drive.wait(function() return drive.find("BoxBonusPop"):GetComponent(minigame_6.BoxBonusPop).canClick end, 8)
    end, "BoxBonusPop/node_items", function()
        gone("BoxBonusPop/node_items")
        home()
        assert(not inGame())
    end },
    -- A new game: the revive offer over it holds on (its countdown would end the game unseen).
    { "revive offer", function()
        drive.tap(HOME)
        drive.wait(function() return inGame() and B.piece(1) end, 20)
        drive.seconds(2)
        ui():ShowUI(112)
        shown("RevivePop/btn_buy")
        drive.seconds(0.6)
    end, "RevivePop/btn_buy", function()
        drive.frames(5)
        assert(drive.visible("RevivePop/btn_buy"), "the back key dropped the revive offer")
        none(PAUSE)
        gone("RevivePop/node_info")  -- its countdown, with no end action here
    end },
    { "pause", function()
        drive.back()
        shown(PAUSE)
        drive.seconds(0.6)
    end, PAUSE, function()
        gone("PausePop/node_info")
        assert(inGame(), "the game left with the pause pop-up")
        drive.frames(5)
        none(PAUSE)
    end },
    { "rotate prop shop", function() tapped("GamePanel/node_bottom/node_prop", "PropPop/btn_buy") end,
      "PropPop/btn_buy", function()
          gone("PropPop/node_info")
          assert(inGame())
          none(PAUSE)
          B.endFromPause()
          home()
      end },
    { "jigsaw how-to", function()
        tapped("MainPanel/btn_jigsaw", "JigsawPanel/node_top/btn_info")
        tapped("JigsawPanel/node_top/btn_info", "JigsawInfoPop/node_1")
        drive.seconds(1.5)
    end, "JigsawInfoPop/node_1", function()
        gone("JigsawInfoPop/node_1")
        assert(drive.visible("JigsawPanel/node_main"))
    end },
    { "finished picture", function()
        tapped("JigsawPanel/item_jigsaw_2", "JigsawCompletedPop/img_finish")
    end, "JigsawCompletedPop/img_finish", function()
        gone("JigsawCompletedPop/img_finish")
        shown("JigsawPanel/node_main")
    end },
    { "more pieces", function()
        tapped("JigsawPanel/item_jigsaw_1", "JigsawDetailPanel/node_top/btn_info")
        tapped("JigsawDetailPanel/node_top/btn_info", "JigsawTipsPop/node_info")
    end, "JigsawTipsPop/node_info", function()
        gone("JigsawTipsPop/node_info")
        assert(drive.visible("JigsawDetailPanel/node_jigsaw"), "the board closed with the pop-up")
        drive.back()  -- the board steps back to the list, the list home
        shown("JigsawPanel/node_main")
        drive.seconds(0.5)
        drive.back()
        home()
    end },
    { "rating over the challenge map", function()
        drive.wait(function() return servedMonth() ~= nil end, 30)
        tapped("MainPanel/btn_challenge", "NewChallengeLevelPanel/btn_enter")
        ui():ShowUI(109)
        shown("RatePop/node_info")
        drive.seconds(0.6)
    end, "RatePop/node_info", function()
        gone("RatePop/node_info")
        assert(drive.visible("NewChallengeLevelPanel/btn_enter"), "the map closed under the rating pop-up")
        none(QUIT)
    end },
    { "badge", function() tapped("NewChallengeLevelPanel/node_gold", "BadgeDetailPop/node_info") end,
      "BadgeDetailPop/node_info", function()
          gone("BadgeDetailPop/node_info")
          assert(drive.visible("NewChallengeLevelPanel/btn_enter"), "the map closed under the badge")
      end },
    { "challenge how-to", function() tapped("NewChallengeLevelPanel/node_top/btn_tip", "TipsPop/node_challenge") end,
      "TipsPop/node_challenge", function()
          gone("TipsPop/node_challenge")
          assert(drive.visible("NewChallengeLevelPanel/btn_enter"), "the map closed under the how-to")
      end },
    { "challenge result", function()
        local year, month = servedMonth()
        drive.seconds(3)  -- the map's version check, before the level's text is replaced by a known one
        PlayerPrefs.SetString(string.format("DOWNLOAD_LEVELDATA_%d_%d_1", year, month), "3_1##")
        drive.tap("NewChallengeLevelPanel/btn_enter")
        drive.wait(function() return inGame() and drive.find(B.slotPath(1) .. "/0") end, 20)
        for _ = 1, 5 do
            drive.seconds(1.5)
            for s = 1, 3 do
                if drive.find(B.slotPath(s) .. "/0") then
                    B.drop(s, 3, 4)
                    break
                end
            end
            drive.seconds(3)
            if drive.visible("ChallengeGameOverPop/node_success") then
                break
            end
        end
        shown("ChallengeGameOverPop/node_success")
        drive.seconds(2)  -- the buttons pop in
        local result = drive.find("ChallengeGameOverPop"):GetComponent(minigame_6.ChallengeGameOverPop)
        dial.agrees("ChallengeGameOverPop", result.getCoins, 100)
    end, "ChallengeGameOverPop/node_success", function()
        home()
        none("ChallengeGameOverPop/node_success", PAUSE)
        assert(not inGame())
    end },
}

home()
for _, case in ipairs(cases) do
    local name, open, popup, after = case[1], case[2], case[3], case[4]
    open()
    assert(drive.visible(popup), name .. ": not open")
    drive.back()
    local ok, problem = pcall(after)
    assert(ok, "the back key on the " .. name .. ": " .. tostring(problem))
end
print("back keys ok")
