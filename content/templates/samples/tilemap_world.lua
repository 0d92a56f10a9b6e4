-- The tile map's world: its camera, the tile root with the tile and building kinds the sample script copies,
-- and the building selector with its footprint, shadow and side markers.
local function sprite_node(name, art, order, t)
    t = t or {}
    return node {
        name = name,
        active = t.active,
        position = t.position,
        components = { component("SpriteRenderer", { sprite = sprite("ttiles/" .. art), sortingOrder = order,
                                                     color = t.color }) },
        children = t.children,
    }
end

local markers = {}
for k = 1, 4 do markers[#markers + 1] = sprite_node("ok" .. k, "ok", 202) end
for k = 1, 4 do markers[#markers + 1] = sprite_node("no" .. k, "no", 202) end
local adjust = { sprite_node("shadow", "shadow", 200, { color = "#14193766", position = { 0, -0.04, 0 } }),
                 sprite_node("foot", "foot", 201) }
for _, m in ipairs(markers) do adjust[#adjust + 1] = m end

return node {
    name = "TileMapWorld",
    children = {
        node {
            name = "MapCamera",
            tag = "MainCamera",
            position = { 0, 0, -10 },
            components = { component("Camera", { backgroundColor = "#1B2150" }) },
        },
        node {
            name = "tiles",
            position = { -4.455, 0, 0 },
            children = {
                sprite_node("proto_grass", "grass", -10000, { active = false }),
                sprite_node("proto_grass2", "grass2", -10000, { active = false }),
                sprite_node("proto_water", "water", -10000, { active = false }),
                sprite_node("proto_tree", "tree", 0, { active = false }),
                node {
                    name = "proto_house",
                    active = false,
                    components = { component("SortGroup") },
                    children = { sprite_node("body", "house", 0), sprite_node("roof", "roof", 1, { position = { 0, 0.5, 0 } }) },
                },
            },
        },
        node { name = "selector", children = { node { name = "adjust", children = adjust } } },
    },
}
