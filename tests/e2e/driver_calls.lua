-- The driver's own calls: the seed, where pictures may go, what a finger could press (a pop-up covers what lies
-- under it), the live objects by count and by name, memory, and the addresses the client opens, which the driver
-- keeps instead of handing them to the desktop.
assert(drive.seed() == 9, "seed " .. tostring(drive.seed()))

local function pressable(pattern)
    for _, t in ipairs(drive.targets()) do
        if t.click and t.path:find(pattern) then
            return t
        end
    end
    return nil
end

drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
drive.seconds(2)
local classic = pressable("/MainPanel/btn_classic$")
assert(classic, "the classic entry is not pressable")
local centre = drive.position("MainPanel/btn_classic")
assert(math.abs(classic.x - centre.x) < 1 and math.abs(classic.y - centre.y) < 1, "a target is not at its centre")
assert(drive.memory() > 10 * 1024 * 1024, "resident memory " .. drive.memory())
local objects = drive.objects()

drive.tap("MainPanel/node_top/btn_setting")
drive.wait(function() return drive.visible("SettingPop/txt_privacy") end)
drive.seconds(1)
assert(pressable("/SettingPop/.*txt_privacy$"), "the pop-up's link is not pressable")
assert(not pressable("/MainPanel/btn_classic$"), "the pop-up does not cover the home screen")
assert(drive.objects() > objects, "the pop-up made no objects")
assert(drive.census()["SettingPop"] == 1, "census of SettingPop: " .. tostring(drive.census()["SettingPop"]))

drive.tap("SettingPop/txt_privacy")
local opened = drive.opened()
assert(#opened == 1 and opened[1]:find("^https://"), "opened " .. tostring(opened[1]))

-- Pictures go only into the test's own folders: a device or a system path is refused and left as it was.
for _, outside in ipairs({"/dev/null", "/etc/vossel-shot.png"}) do
    local ok, err = pcall(drive.shot, outside)
    assert(not ok and tostring(err):find("outside the test's folders", 1, true), outside .. ": " .. tostring(err))
end
local inside = os.tmpname()
assert(drive.shot(inside), "a shot into the temporary folder failed")
os.remove(inside)
print("driver calls ok")
