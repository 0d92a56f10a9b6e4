-- The tile map: drag to pan, pinch to zoom; "New house" shows a 2 x 2 selector that snaps to the tiles and turns
-- green where it fits; "Build here" places the house, which then draws in front of what lies behind it.
local ui_root = Launch.InputRoot()
local world = Launch.Instantiate("templates/samples/tilemap_world")
local sample = Launch.Instantiate("templates/samples/tilemap_ui", ui_root.transform)
local land = sample.transform:Find("TileLand"):GetComponent(typeof(TileLand2D))
local tiles = world.transform:Find("tiles")
local selector = world.transform:Find("selector")
local btn_build = sample.transform:Find("btn_build").gameObject
local btn_place = sample.transform:Find("btn_place").gameObject
local btn_home = sample.transform:Find("btn_home").gameObject
local hint = sample.transform:Find("hint"):GetComponent(typeof(Text))

TileMapSample = { selects = {}, houses = {} }
land.cam = world.transform:Find("MapCamera"):GetComponent(typeof(Camera))
land.tileRoot = tiles
land.trSelector = selector

-- The centre of a rectangle of tiles, in the tile root's frame.
local function centre(xs, ys, xe, ye)
    return Vector3.New((xs + xe + ys + ye + 2) * 0.1591, (ys + ye - xs - xe) * 0.0957, 0)
end

local function copy(name, at)
    local o = Object.Instantiate(tiles:Find(name).gameObject, tiles, false)
    o.transform.localPosition = at
    o:SetActive(true)
    return o
end

for i = 1, 12 do
    for j = 1, 12 do
        local kind = land:checkTile(i, j, true) and ((i + j) % 2 == 0 and "proto_grass" or "proto_grass2") or "proto_water"
        copy(kind, centre(i, j, i, j))
    end
end

function TileMapSample.build(xs, ys)
    local house = copy("proto_house", centre(xs, ys, xs + 1, ys + 1))
    land:AddLockedArea(xs, ys, 2, 2, 2)
    land:AddSortRoot(xs, ys, house:GetComponent("SortGroup"))
    land:SortNodes()
    TileMapSample.houses[#TileMapSample.houses + 1] = house
    return house
end

local function plant(x, y)
    local tree = copy("proto_tree", centre(x, y, x, y))
    land:AddLockedArea(x, y, 1, 1, 2)
    land:AddSortNode(x, y, tree:GetComponent(typeof(SpriteRenderer)))
end

plant(3, 9); plant(4, 9); plant(10, 3); plant(9, 10)
TileMapSample.build(3, 7)
TileMapSample.build(7, 9)
land:SetUIRoot(sample.transform:Find("map_labels"), 1)
sample.transform:Find("map_labels/lbl_pond").localPosition = (tiles.localPosition + centre(6, 5, 8, 7)) * 100 + Vector3.New(0, 60, 0)

local started = false
land:SetLuaListener(function()
    if not started then
        started = true
        land:SetScaleBounds(2, 5)
        land:SetContentScale(2.6)
    end
end, function(fits) TileMapSample.selects[#TileMapSample.selects + 1] = fits end)

function TileMapSample.choose()
    selector.localPosition = land.cam.transform.localPosition + Vector3.New(0, 0, 0)
    land:SwitchSelectMode(true, Vector2.New(0, 0.2), Vector2.New(1.4, 1.1), 2, 2, false)
    btn_build:SetActive(false); btn_home:SetActive(false); btn_place:SetActive(true)
    hint.text = "Drag the house onto free land"
end

function TileMapSample.place()
    local x, y = land:SelectorFitX(), land:SelectorFitY()
    if x == 0 and y == 0 then
        hint.text = "It does not fit there"
        return
    end
    TileMapSample.build(x, y)
    land:SwitchSelectMode(false, Vector2.New(0, 0), Vector2.New(0, 0), 0, 0, false)
    btn_build:SetActive(true); btn_home:SetActive(true); btn_place:SetActive(false)
    hint.text = "Drag to look around, pinch to zoom"
end

btn_build:GetComponent(typeof(Button)).onClick:AddListener(TileMapSample.choose)
btn_place:GetComponent(typeof(Button)).onClick:AddListener(TileMapSample.place)
btn_home:GetComponent(typeof(Button)).onClick:AddListener(function()
    land:MoveTo(Vector3.New(0, 0, 0), 2.6, 0.5, true)
end)
