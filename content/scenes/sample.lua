-- A scene: its root objects in order. The helpers of templates/lib serve scenes too.
return scene {
    node { name = "Backdrop", position = { 0, 0, 1 } },
    node { name = "Stage", children = { node { name = "Spot", position = { 0, 2, 0 } } } },
}
