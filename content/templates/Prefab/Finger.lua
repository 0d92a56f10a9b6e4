-- The tutorial's pointing finger; it lets touches through to what it points at.
return group {
    name = "Finger", size = { 120, 120 },
    children = { image { name = "img_finger", sprite = "tcommon/icon_hand", size = { 120, 120 },
                         pivot = { 0.3, 0.9 }, touch = false } },
}
