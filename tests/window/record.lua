-- Included by the plans of the window tests: every press, move, release and back key a plan makes through the
-- driver is also printed as a gesture, stamped with the game time since `record.start`, for window.sh to play
-- in the real window with xdotool at the same screen size:
--   at SECONDS down|move|up X Y      the finger, in window pixels from the top-left corner
--   at SECONDS back                  the back key (Escape)
--   at SECONDS shot NAME             the driver drew this frame as NAME.png; the window is captured too
--   at SECONDS cells X,Y ...         the board's cell centres, row by row from [0, 0]: checked against the saved board
--   at SECONDS exit                  the game is to end by itself now (its quit)
--   at SECONDS done                  the plan's end: the window plays on until then
local record = {}
local board = drive.include("../e2e/lib/board.lua")
local started

local function stamp()
    return started and string.format("at %.3f", Time.unscaledTime - started) or nil
end

local function emit(line)
    local at = stamp()
    if at then
        print(at .. " " .. line)
    end
end

for _, name in ipairs({ "down", "move", "up" }) do
    local native = drive[name]
    drive[name] = function(x, y, finger)
        native(x, y, finger)
        emit(string.format("%s %d %d", name, math.floor(x + 0.5), math.floor(y + 0.5)))
    end
end
local nativeBack = drive._back_down
drive._back_down = function()
    nativeBack()
    emit("back")
end

-- From here on gestures are printed; the window starts playing them when its home screen has settled as long.
function record.start()
    started = Time.unscaledTime
end

-- Draws the frame as NAME.png into the folder window.sh names; the window is captured at the same moment.
function record.shot(name)
    local folder = os.getenv("WINDOW_SHOTS")
    if folder then
        drive.shot(folder .. "/" .. name .. ".png")
    end
    emit("shot " .. name)
end

-- The screen points of the board's 64 cells, [x, y] for x, then y, from 0.
function record.cells()
    local points = {}
    for x = 0, 7 do
        for y = 0, 7 do
            local p = board.cellPoint(x, y)
            points[#points + 1] = string.format("%d,%d", math.floor(p.x + 0.5), math.floor(p.y + 0.5))
        end
    end
    emit("cells " .. table.concat(points, " "))
end

function record.exit()
    emit("exit")
end

function record.done()
    emit("done")
end

return record
