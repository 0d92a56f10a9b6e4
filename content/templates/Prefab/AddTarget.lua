-- One collected goal item on its way from the board to its counter.
return image { name = "AddTarget", sprite = "tgamepanel/block_10", size = { 72, 72 } }
