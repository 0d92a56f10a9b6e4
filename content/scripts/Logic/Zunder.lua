-- The launcher: started after the host's start-up.
Zunder = Zunder or {}

function Zunder.Start()
end
