-- Every member the map and scene components show to scripts is there under its name. The components sit on an
-- inactive object, so none of them wakes without its scene.
local holder = GameObject.New("SceneSurface")
holder:SetActive(false)
local function has(class, names, writeOnly)
    assert(_G[class] ~= nil, class .. " is missing")
    local c = holder:AddComponent(typeof(_G[class]))
    assert(c ~= nil, class .. " cannot be added")
    for name in names:gmatch("%S+") do
        local there = c[name] ~= nil or pcall(function() c[name] = c[name] end)
        assert(there, class .. "." .. name .. " is missing")
    end
    for name, value in pairs(writeOnly or {}) do
        assert(pcall(function() c[name] = value end), class .. "." .. name .. " cannot be set")
    end
    return c
end

has("ScreenFollowMangager", [[Init ReplayGame AddMove OnBeginDrag OnDrag OnEndDrag targetMoveSpeed fullViewThreshold
    targetZ scaleBaseTop scaleBaseBottom npcCount]])
local traffic = has("CityTraffic", [[SetVehicleCallback AddVehicles SrcCount RoadRandPos FinishTarget WalkerBorn
    WalkerExit WalkerDir SetWalkerSpeed]])
assert(traffic.SrcCount == 0 and traffic:WalkerDir(5) == -1, "an empty traffic has no sources and no walkers")
has("FollowPath", "SetReachFunc pathPoints speed rotateSpeed", { uiRelative = holder.transform, uiScale = 2 })
has("TileLand2D", [[SetUIRoot SetScaleBounds SetContentScale GetContentScale MoveTo SelectorFitX SelectorFitY
    SwitchSelectMode SetLuaListener CheckArea findArea checkTile AddLockedArea RemoveLockedArea AddSortNode
    AddSortRoot SortNodes RemoveSortNode cam tileRoot trSelector baseTilemap]])
has("LumberyardNavigationManager", [[InitBake AddDynamicObstacle RemoveDynamicObstacle RequestNavMeshUpdate GetAgentID
    GetSpawnPos IsPositionWalkable CanReach PrecalculateValidCells GetRandomPos GetPlayerTilemapIndex GetSpawnerPos
    GetNearestTreeToPlayer surface2D obstaclesLayer walkableLayer]])
has("LiteCollider", "StartDrop SetOutCallback AddBounceCallback gravity reflectRatio fixedTime top bottom")
has("TargetDragger", "SetTargetTrigger OnBeginDrag OnDrag OnEndDrag Target")
Object.Destroy(holder)
print("scene surface ok")
