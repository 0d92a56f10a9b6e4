-- The light over a line that the dragged piece would complete; a row is a vertical line of the board.
return group {
    name = "Prebreak_Row_8", size = { 84, 672 },
    children = { image { name = "spine_1", sprite = "tgamepanel/line_light", sliced = true, size = { 84, 672 } } },
}
