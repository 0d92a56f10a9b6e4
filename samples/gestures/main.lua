-- Gestures: drag the board, pinch it with two fingers (Ctrl-drag with the mouse), press the button briefly, for
-- a second and a half, or for longer, and tap the toggle.
local root = Launch.Instantiate("templates/samples/gestures")
local t = root.transform

local function say(path, value)
    t:Find(path):GetComponent(typeof(Text)).text = value
end

local map = t:Find("Viewport/Map"):GetComponent(typeof(BorderDragger))
map:SetScaleChangedListener(function()
    say("Scale", string.format("scale %.2f", map.ContentScale))
end)

-- What the button tells, one gesture at a time.
local heard, ended, long = {}, false, false
local function note(word)
    return function()
        if ended then
            heard, ended, long = {}, false, false
        end
        heard[#heard + 1] = word
        long = long or word == "long press"
        ended = word == "click" or (word == "exit" and long)
        say("Heard", table.concat(heard, ", "))
    end
end
local press = t:Find("Press"):GetComponent(typeof(GestureClick))
press.pressThreshold = 2
press:AddClick(note("click"), note("long press"), note("hold"), note("exit"))

-- The toggle: a tap on a third of it moves the mark there and tints the plate.
local toggle = t:Find("Toggle"):GetComponent(typeof(ToggleSlider))
for index, name in ipairs({ "Slow", "Normal", "Fast" }) do
    LuaEventTriggerListener.Get(t:Find("Toggle/" .. name).gameObject).onClick = function() toggle.Value = index - 1 end
end
toggle.Value = 1

GesturesSample = { root = root, map = map, toggle = toggle }
