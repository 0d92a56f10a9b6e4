-- The tile map sample: the land pans to its edge and no further, the selector snaps and tells whether it fits,
-- a placed house joins the depth sort, and a tweened move gives input back.
local shots = os.getenv("VOSSEL_SHOTS")
drive.wait(function() return drive.find("TileMapSample/TileLand") ~= nil end)
drive.frames(2)
local land = drive.find("TileMapSample/TileLand"):GetComponent(typeof(TileLand2D))
assert(math.abs(land:GetContentScale() - 2.6) < 0.01, "scale " .. land:GetContentScale())
if shots then drive.shot(shots .. "/tilemap-start.png") end
-- Pan far to the right: the camera stops at the land's edge.
local cam = land.cam.transform
for _ = 1, 8 do
    drive.down(600, 700); drive.frames(1); drive.move(300, 700); drive.frames(1); drive.move(100, 700); drive.frames(1)
    drive.up(100, 700); drive.frames(1)
end
local edge = cam.localPosition.x
assert(edge > 0.5, "the camera did not pan: " .. edge)
drive.down(600, 700); drive.frames(1); drive.move(300, 700); drive.frames(1); drive.up(300, 700); drive.frames(1)
assert(math.abs(cam.localPosition.x - edge) < 1e-4, "the camera left the land")
-- Centre again with a tweened move; the map takes input afterwards.
drive.tap("TileMapSample/btn_home")
drive.seconds(0.7)
assert(land.enabled, "the move did not give input back")
assert(math.abs(cam.localPosition.x) < 1e-3, "the move did not arrive")
drive.tap("TileMapSample/btn_build")
drive.frames(2)
assert(#TileMapSample.selects >= 1, "the selector did not report")
if shots then drive.shot(shots .. "/tilemap-select.png") end
local before = #TileMapSample.houses
drive.tap("TileMapSample/btn_place")
drive.frames(2)
assert(#TileMapSample.houses == before + 1 or drive.text("TileMapSample/hint") == "It does not fit there",
       "placing did nothing")
if shots then drive.shot(shots .. "/tilemap-placed.png") end
print("tilemap ok")
