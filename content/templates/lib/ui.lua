-- The kit's pieces: labels, images, buttons and pop-ups, so that a pop-up reads as a few lines. The component
-- names are the widget kit's; the packer refuses a template that uses one the host does not know.

local ui = { image = "Image", text = "Text", button = "Button" }
local sliced = 1  -- Image.Type.Sliced
local centred = 4  -- TextAnchor.MiddleCenter
local overflow = 1  -- HorizontalWrapMode.Overflow, VerticalWrapMode.Overflow: a label never cuts its text

ink = "#2A2F5B"
cream = "#FFF6E5"
gold = "#FFC93C"

-- Sprites are named "atlas/sprite"; the asset is "art/atlas/sprite".
function sprite(name)
    return asset("art/" .. name)
end

-- Copies the layout keys (position, size, anchor, pivot, scale, active) of t into a node's description; a key
-- the description already has is a default that t overrides.
local function placed(t, n)
    for _, key in ipairs({ "position", "size", "anchor", "pivot", "scale", "active" }) do
        if t[key] ~= nil then
            n[key] = t[key]
        end
    end
    return n
end

-- label { name = "title", text = "Paused", size = 44, position = {0, 200, 0} }; a label lets touches through to
-- what lies under it unless touch = true. emoji = true draws "<quad name=smile size=N width=1>" tags as still
-- emoji of the emoji atlas; components = {...} adds components beside the text. outline = ink rings the
-- glyphs in that colour, for a light colour (gold) on a light card or over changing art.
function label(t)
    local fontSize = t.fontSize or 36
    local components = {
        component(t.emoji and "EmojiText" or ui.text, {
            text = t.text, fontSize = fontSize, color = t.color or ink,
            font = asset(t.font or "fonts/Quicksand-Bold"), alignment = t.align or centred,
            horizontalOverflow = overflow, verticalOverflow = overflow, raycastTarget = t.touch == true,
            material = t.emoji and asset("materials/EmojiText") or nil }),
    }
    if t.outline then
        local width = math.max(2, math.floor(fontSize / 24 + 0.5))
        components[#components + 1] = component("Outline", { effectColor = t.outline, effectDistance = { width, -width },
                                                             useGraphicAlpha = true })
    end
    for _, extra in ipairs(t.components or {}) do
        components[#components + 1] = extra
    end
    return node(placed(t, {
        name = t.name or "label",
        rect = true,
        size = t.box or { 600, fontSize + 24 },
        components = components,
        children = t.children,
    }))
end

-- image { name = "img_coin", sprite = "tcommon/coin", size = {64, 64} }; sliced = true for nine-sliced art,
-- touch = false for decoration that lets touches through.
function image(t)
    return node(placed(t, {
        name = t.name or "image",
        rect = true,
        components = {
            component(ui.image, { sprite = sprite(t.sprite), type = t.sliced and sliced or nil, color = t.color,
                                  raycastTarget = t.touch }),
        },
        children = t.children,
    }))
end

-- A plain rect holding children: group { name = "node_top", anchor = "topstretch", children = {...} }
function group(t)
    return node(placed(t, { name = t.name, rect = true, components = t.components, children = t.children }))
end

-- button { name = "btn_ok", text = "OK", color = "green", size = {360, 120}, icon = "tcommon/icon_play" }
function button(t)
    local children = {}
    if t.icon then
        children[#children + 1] = image { name = "icon", sprite = t.icon, size = t.iconSize or { 72, 72 },
                                          position = t.text and { -((t.size or { 360 })[1] / 2) + 70, 4, 0 } or { 0, 4, 0 } }
    end
    if t.text then
        children[#children + 1] = label { name = "txt", text = t.text, fontSize = t.fontSize or 44,
                                          color = t.textColor or "#FFFFFF", position = { t.icon and 30 or 0, 4, 0 } }
    end
    for _, child in ipairs(t.children or {}) do
        children[#children + 1] = child
    end
    return node(placed(t, {
        name = t.name,
        rect = true,
        size = t.size or { 360, 120 },
        components = {
            component(ui.image, { sprite = sprite(t.sprite or ("tcommon/btn_" .. (t.color or "green"))), type = sliced }),
            component(ui.button, {}),
        },
        children = children,
    }))
end

-- popup { name = "PausePopup", title = "Paused", children = { button {...}, ... } }: a dim backdrop ("img_mask",
-- its dimness in the sprite so that the entrance can fade it to full alpha)
-- and a cream card ("node_info") holding the title and the children.
function popup(t)
    local children = { label { name = "title", text = t.title, fontSize = 52, position = { 0, (t.height or 640) / 2 - 70, 0 } } }
    for _, child in ipairs(t.children or {}) do
        children[#children + 1] = child
    end
    return node {
        name = t.name,
        rect = true,
        anchor = "stretch",
        components = t.components,
        children = {
            image { name = "img_mask", sprite = "tcommon/dim", anchor = "stretch" },
            node {
                name = "node_info",
                rect = true,
                size = { t.width or 620, t.height or 640 },
                components = { component(ui.image, { sprite = sprite(t.card or "tcommon/card"), color = cream,
                                                     type = sliced }) },
                children = children,
            },
        },
    }
end
