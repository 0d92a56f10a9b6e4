-- From an empty store the puzzle opens on its home screen: the loading panel hands over and closes.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
assert(not drive.visible("UIManager/UILayer/LoadingPanel"), "the loading panel stayed open")
assert(drive.text("MainPanel/node_coins/txt_count") == "0", "coins " .. tostring(drive.text("MainPanel/node_coins/txt_count")))
for _, entry in ipairs({ "btn_challenge", "btn_jigsaw", "node_top/btn_setting", "node_top/btn_tip" }) do
    assert(drive.find("MainPanel/" .. entry), entry .. " is missing")
end
drive.seconds(2)  -- the title lands and the entries pop in
assert(drive.visible("MainPanel/node_title/effect_title"), "the title did not land")
print("home ok")
