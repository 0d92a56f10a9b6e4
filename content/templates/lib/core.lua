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
    rotation = true, components = true, children = true, size = true, anchor = true, pivot = true,
}

-- Anchor presets: a name or {minX, minY, maxX, maxY}. "stretch" fills the parent.
local anchors = {
    center = { 0.5, 0.5, 0.5, 0.5 }, stretch = { 0, 0, 1, 1 },
    top = { 0.5, 1, 0.5, 1 }, bottom = { 0.5, 0, 0.5, 0 }, topstretch = { 0, 1, 1, 1 },
    bottomstretch = { 0, 0, 1, 0 }, topleft = { 0, 1, 0, 1 }, topright = { 1, 1, 1, 1 },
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
    transform.sizeDelta = t.size
    transform.pivot = t.pivot
    if t.anchor then
        local a = type(t.anchor) == "string" and anchors[t.anchor] or t.anchor
        if not a then
            error("node '" .. tostring(t.name) .. "': unknown anchor '" .. tostring(t.anchor) .. "'", 2)
        end
        transform.anchorMin = { a[1], a[2] }
        transform.anchorMax = { a[3], a[4] }
        if t.size == nil and a[1] ~= a[3] and a[2] ~= a[4] then
            transform.sizeDelta = { 0, 0 }
        end
    end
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
