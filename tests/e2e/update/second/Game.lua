-- The game script as the content server publishes it: marked, and it starts the puzzle.
Game = Game or {}
Game.fromServer = "second"

function Game.OnInitOK() GameBridge.Instance:StartGame(6, Vossel.AppConst.UserId, "{}") end
