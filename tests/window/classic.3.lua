-- Another cold start, as the first: the start wave leaves no block behind that the board does not hold.
return drive.include("classic.2.lua")
