-- Lists: swipe the carousel of pages (it never ends), fling the list of a hundred rows (seven row objects do
-- the work) and drag its thumb.
local colours = { "#FF5D6C", "#FF9F43", "#4CD97B", "#2ED3D0", "#9B6BFF" }

local root = Launch.Instantiate("templates/samples/lists")
local t = root.transform

local function hex(code)
    local function part(at) return tonumber(code:sub(at, at + 1), 16) / 255 end
    return Color.New(part(2), part(4), part(6), 1)
end

local function text(object, value)
    object:GetComponent(typeof(Text)).text = value
end

-- The carousel: five coloured pages made from the page template.
local carousel = t:Find("Carousel"):GetComponent(typeof(WrapScroll))
local page = t:Find("Carousel/Page").gameObject
for i, colour in ipairs(colours) do
    local copy = Object.Instantiate(page, t:Find("Carousel/Content"))
    copy.name = "Page" .. i
    copy:SetActive(true)
    copy:GetComponent(typeof(Image)).color = hex(colour)
    text(copy.transform:Find("txt").gameObject, tostring(i))
    carousel:AddListItem(copy.transform)
end
carousel:ArrangeItems()

-- The list: a hundred rows over the copies of one row template, sized to the viewport.
local list = t:Find("List"):GetComponent(typeof(RecurWrapScroll))
list:AddRecurElt(t:Find("List/Row").gameObject, "row", true, 0)
for i = 0, list.RecurCount - 1 do
    list:RecurItem(i):SetUpdateFunc(function(go, row)
        text(go.transform:Find("txt").gameObject, "Row " .. (row + 1))
        go.transform:Find("block"):GetComponent(typeof(Image)).color = hex(colours[row % #colours + 1])
    end)
end
for i = 0, 99 do
    list:AddListElt("row", i == 0, i == 99)
end

ListsSample = { root = root, carousel = carousel, list = list }
