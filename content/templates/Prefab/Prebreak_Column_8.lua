-- The light over a line that the dragged piece would complete; a column is a horizontal line of the board.
return group {
    name = "Prebreak_Column_8", size = { 672, 84 },
    children = { image { name = "spine_1", sprite = "tgamepanel/line_light", sliced = true, size = { 672, 84 } } },
}
