-- The first script: runs once when the Lua host starts, before the launcher.
function Main()
    print("Vossel " .. Vossel.Util.AssetsVersion .. " starting")
end
