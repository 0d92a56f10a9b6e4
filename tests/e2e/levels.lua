-- With no settings changed the puzzle gets this month's hundred levels from the offline origin while the home
-- screen shows, and the clock's answer from the offline time source runs the daily reset.
drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.wait(function() return drive.pref("DOWNLOAD_LEVELDATA_2026_3_100") ~= nil end)
for level = 1, 100 do
    local text = drive.pref("DOWNLOAD_LEVELDATA_2026_3_" .. level)
    assert(text and text:find("#"), "level " .. level .. " is missing")
end
drive.wait(function() return drive.pref("LASTCHECKDATE") ~= nil end)
assert(drive.pref("TODAYHAVECOINVIDEONUM") == 10, "the daily reset did not run")
print("levels ok")
