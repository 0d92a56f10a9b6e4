-- The lumber yard: trees grow on their block, and the lumberjack walks to the tree that is nearest by the way
-- round the rocks, not as the crow flies. A dropped rock changes the paths once the yard has been baked again.
local ui_root = Launch.InputRoot()
local world = Launch.Instantiate("templates/samples/lumber_world")
local ui = Launch.Instantiate("templates/samples/lumber_ui", ui_root.transform)
local yard = world.transform
local manager = yard:Find("Navigation"):GetComponent(typeof(LumberyardNavigationManager))
local agent = yard:Find("Player"):GetComponent(typeof(NavMeshAgent))
local blocks = yard:Find("Blocks")
local hint = ui.transform:Find("hint"):GetComponent(typeof(Text))

LumberSample = { trees = {}, target = nil, rocks = 0 }

manager:PrecalculateValidCells(blocks, 1)
for _ = 1, 6 do
    local at = manager:GetSpawnerPos(0, 1, 3)
    local tree = Object.Instantiate(blocks:Find("proto_tree").gameObject, blocks, false)
    tree.transform.position = at
    tree:SetActive(true)
    LumberSample.trees[#LumberSample.trees + 1] = at
end
manager:InitBake()

function LumberSample.go()
    hint.text = "Looking for the nearest tree..."
    manager:GetNearestTreeToPlayer(agent, LumberSample.trees, function(i)
        LumberSample.target = i
        agent:SetDestination(LumberSample.trees[i])
        hint.text = "Walking to tree " .. i
    end)
end

function LumberSample.drop()
    LumberSample.rocks = LumberSample.rocks + 1
    local rock = Object.Instantiate(blocks:Find("proto_rock").gameObject, yard:Find("LumberyardMap"), false)
    rock.name = "rock_dropped" .. LumberSample.rocks
    local p = agent.transform.position
    rock.transform.position = Vector3.New(p.x - 0.2, p.y + 1.2, 0)
    rock:SetActive(true)
    manager:AddDynamicObstacle(rock, true)
    hint.text = "Rock dropped: the yard is baked again"
end

-- Once the mesh lands, and after every update, the lumberjack takes the new way to his tree.
local looper = Vossel.LuaHelper.GetLuaManager():GetLuaLooper()
local frames = 0
looper:AddUpdate(function()
    frames = frames + 1
    if frames % 20 == 0 and LumberSample.target ~= nil and agent.hasPath then
        agent:SetDestination(LumberSample.trees[LumberSample.target])
    end
    if hint.text == "Baking the paths..." and manager:IsPositionWalkable(agent.transform.position) then
        hint.text = "Find the nearest tree"
    end
end, nil)

ui.transform:Find("btn_go"):GetComponent(typeof(Button)).onClick:AddListener(LumberSample.go)
ui.transform:Find("btn_rock"):GetComponent(typeof(Button)).onClick:AddListener(LumberSample.drop)
