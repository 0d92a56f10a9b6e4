-- The first script the host runs; Main is called once the start-up bundles are in place.
function Main()
end
