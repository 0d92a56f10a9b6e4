-- The puzzle's first panel: it starts the music, opens the home screen and closes at once.
return group {
    name = "LoadingPanel",
    anchor = "stretch",
    components = { component("minigame_6.LoadingPanel") },
}
