-- The lumber yard: a camera, the walkable yard with its rocks (obstacles), the navigation manager beside the
-- map, one block of tree cells with its area corners, and the lumberjack with a navigation agent.
local WALKABLE, OBSTACLE = 0, 3

local function rock(name, x, y, w, h, round)
    return node {
        name = name, layer = OBSTACLE, position = { x, y, 0 }, scale = { w, h, 1 },
        components = { round and component("CircleCollider2D", { radius = 0.5 })
                           or component("BoxCollider2D", { size = { 1, 1 } }),
                       component("SpriteRenderer", { sprite = sprite("tlumber/rock") }),
                       component("LumberyardDynamicSortingOrder") },
    }
end

local tiles = {}
for i = 0, 5 do
    for j = 0, 3 do
        if (i + j) % 2 == 0 then tiles[#tiles + 1] = { i, j } end
    end
end

return node {
    name = "LumberYard",
    children = {
        node { name = "YardCamera", tag = "MainCamera", position = { 0, 0.3, -10 },
               components = { component("Camera", { orthographicSize = 8.2, backgroundColor = "#1B2150" }) } },
        node {
            name = "LumberyardMap",
            children = {
                node { name = "ground", layer = WALKABLE,
                       components = { component("BoxCollider2D", { size = { 7.6, 11.6 } }),
                                      component("SpriteRenderer", { sprite = sprite("tlumber/ground"), sortingOrder = -100 }) } },
                rock("rock_wall", 0.6, 0.2, 5.6, 0.5),
                rock("rock_small", -2.4, -3.2, 0.8, 0.8, true),
            },
        },
        node { name = "Navigation",
               components = { component("LumberyardNavigationManager", { obstaclesLayer = 8, walkableLayer = 1 }) } },
        node {
            name = "Blocks",
            children = {
                node { name = "TreeTile1", position = { -3.3, 1.4, 0 },
                       components = { component("Tilemap", { tiles = tiles, cellSize = { 1.1, 1.0, 0 } }) } },
                node { name = "node_area1", children = {
                    node { name = "pos_1", position = { -3.8, 5.8, 0 } },
                    node { name = "pos_2", position = { 3.8, 0.5, 0 } },
                } },
                node { name = "proto_tree", active = false, scale = { 2, 2, 1 },
                       components = { component("SpriteRenderer", { sprite = sprite("ttiles/tree") }),
                                      component("LumberyardDynamicSortingOrder") } },
                node { name = "proto_rock", active = false, layer = OBSTACLE, scale = { 1.4, 0.6, 1 },
                       components = { component("BoxCollider2D", { size = { 1, 1 } }),
                                      component("SpriteRenderer", { sprite = sprite("tlumber/rock") }),
                                      component("LumberyardDynamicSortingOrder") } },
            },
        },
        node { name = "Player", position = { 0, -4.5, 0 },
               components = { component("SpriteRenderer", { sprite = sprite("trunner/member") }),
                              component("NavMeshAgent", { speed = 2.5 }),
                              component("LumberyardDynamicSortingOrder") } },
    },
}
