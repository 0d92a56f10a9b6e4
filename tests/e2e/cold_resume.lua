-- A saved classic game opened by the first Classic press after a cold start: once its start wave has played, no
-- board cell draws a cube it does not hold, and every filled cell draws its own colour. The pictures of a cold
-- start arrive late; a picture that arrives after its look has gone changes nothing.
local B = drive.include("lib/board.lua")
local shots = os.getenv("VOSSEL_SHOTS")

drive.wait(function() return drive.visible("MainPanel/btn_classic") end)
drive.seconds(1)
drive.tap("MainPanel/btn_classic")
drive.wait(function() return B.cells() ~= nil end)
-- A slow device's pictures arrive after the start wave has run: the puzzle's loader is held for a moment.
local loader = drive.find("ResourceManager (Singleton)"):GetComponent(minigame_6.ResourceManager)
local loads = loader.mProcessorCount
loader.mProcessorCount = 0
drive.seconds(1)
loader.mProcessorCount = loads
local saved = B.filledCount()
assert(saved == 16, "the saved board came back with " .. saved .. " cubes")

-- The wave shows a fake colour on the empty cells for a moment: from its end on, cells show what they hold.
drive.seconds(1)
for sample = 1, 20 do
    local wrong = B.mismatches()
    assert(wrong and #wrong == 0, "sample " .. sample .. ": " .. table.concat(wrong or { "no board" }, "; "))
    drive.frames(6)
end
if shots then drive.shot(shots .. "/cold-resume.png") end

-- A piece dropped into the emptied middle lands there and the board still draws exactly what it holds.
local before = B.read()
assert(B.drop(1, 3, 3), "the single cube went back to its slot")
drive.seconds(1.5)
assert(B.changed(before, B.read()), "the drop changed nothing")
local wrong = B.mismatches()
assert(#wrong == 0, "after a drop: " .. table.concat(wrong, "; "))
print("cold resume ok")
