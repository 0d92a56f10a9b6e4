-- The crowd runner's road: its own perspective camera and two road tiles that leapfrog as the road scrolls.
local function tile(name, y)
    return node {
        name = name,
        position = { -33.65, y, 0 },
        scale = { 200, 200, 1 },
        components = { component("SpriteRenderer", { sprite = sprite("trunner/road"), subdivisions = 8 }) },
    }
end

return node {
    name = "FollowTargetsRoot",
    children = {
        node {
            name = "RoadCamera",
            tag = "MainCamera",
            position = { 0, -537, -1237 },
            components = { component("Camera", { orthographic = false, fieldOfView = 30, backgroundColor = "#1B2150" }) },
        },
        node { name = "node_target", children = { tile("recur_bg1", 700), tile("recur_bg2", 1607) } },
    },
}
