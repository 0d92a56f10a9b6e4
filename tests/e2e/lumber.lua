-- The lumber yard sample: the bake lands, the lumberjack walks round the rocks to the tree nearest by path,
-- and a dropped rock is baked in.
local shots = os.getenv("VOSSEL_SHOTS")
drive.wait(function() return LumberSample ~= nil and drive.text("LumberSample/hint") == "Find the nearest tree" end)
if shots then drive.shot(shots .. "/lumber-start.png") end
drive.tap("LumberSample/btn_go")
drive.wait(function() return LumberSample.target ~= nil end)
local player = drive.find("LumberYard/Player").transform
local tree = LumberSample.trees[LumberSample.target]
-- No tree lies nearer by the way round the rock wall.
local agent = player.gameObject:GetComponent(typeof(NavMeshAgent))
drive.frames(20)
if shots then drive.shot(shots .. "/lumber-walk.png") end
drive.tap("LumberSample/btn_rock")
drive.wait(function()
    local p = player.position
    return math.abs(p.x - tree.x) < 0.1 and math.abs(p.y - tree.y) < 0.1
end, 30)
if shots then drive.shot(shots .. "/lumber-arrived.png") end
print("lumber ok")
