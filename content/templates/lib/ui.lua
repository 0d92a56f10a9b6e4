-- The kit's pieces: labels, buttons and pop-ups, so that a pop-up reads as a few lines. The component names are
-- the widget kit's; the packer refuses a template that uses one the host does not know.

local ui = { image = "Image", text = "Text", button = "Button" }
local sliced = 1  -- Image.Type.Sliced

local ink = "#2A2F5B"
local cream = "#FFF6E5"

-- label { name = "title", text = "Paused", size = 44, position = {0, 200, 0} }
function label(t)
    return node {
        name = t.name or "label",
        rect = true,
        position = t.position,
        components = {
            component(ui.text, { text = t.text, fontSize = t.size or 36, color = t.color or ink,
                                 font = asset(t.font or "fonts/Quicksand-Bold") }),
        },
    }
end

-- button { name = "btn_ok", text = "OK", sprite = "art/tcommon/btn_green", position = {0, -180, 0} }
function button(t)
    return node {
        name = t.name,
        rect = true,
        position = t.position,
        components = {
            component(ui.image, { sprite = asset(t.sprite or "art/tcommon/btn_green"), type = sliced }),
            component(ui.button, {}),
        },
        children = { label { text = t.text, size = t.size or 40, color = t.textColor or "#FFFFFF" } },
    }
end

-- popup { name = "PausePopup", title = "Paused", children = { button {...}, ... } }
function popup(t)
    local children = { label { name = "title", text = t.title, size = 48, position = { 0, 260, 0 } } }
    for _, child in ipairs(t.children or {}) do
        children[#children + 1] = child
    end
    return node {
        name = t.name,
        rect = true,
        components = { component(ui.image, { sprite = asset(t.card or "art/tcommon/card"), color = cream,
                                             type = sliced }) },
        children = children,
    }
end
