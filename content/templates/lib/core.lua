-- Building blocks of every template. A template file returns one node, or scene { node, ... }.

-- A named asset of the packed content: "art/tsample/dot", "sounds/tap", "fonts/Quicksand-Bold".
function asset(name)
    return { asset = name }
end

-- An object (and optionally one of its components) below the template's root: "Panel/btn_ok".
function ref(path, componentType)
    return { ref = path, component = componentType }
end

function component(typeName, fields, enabled)
    return { type = typeName, fields = fields, enabled = enabled }
end

local nodeKeys = {
    name = true, active = true, tag = true, layer = true, rect = true, position = true, scale = true,
    rotation = true, components = true, children = true,
}

-- node { name = "Panel", position = {0, 120, 0}, components = { ... }, children = { ... } }
function node(t)
    for key in pairs(t) do
        if not nodeKeys[key] then
            error("node '" .. tostring(t.name) .. "': unknown key '" .. tostring(key) .. "'", 2)
        end
    end
    local transform = {}
    transform.localPosition = t.position
    transform.localScale = t.scale
    transform.localRotation = t.rotation
    return {
        name = t.name or "GameObject",
        active = t.active,
        tag = t.tag,
        layer = t.layer,
        rect = t.rect,
        transform = next(transform) and transform or nil,
        components = t.components,
        children = t.children,
    }
end

function scene(objects)
    return { objects = objects }
end
