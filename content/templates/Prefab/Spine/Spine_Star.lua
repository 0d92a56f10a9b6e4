-- The spark of a cleared star: one clip a block colour, "shandian-red" to "shandian-purple".
return node {
    name = "Spine_Star", rect = true, size = { 96, 96 },
    components = { component("ClipGraphic", { data = asset("clips/star"), raycastTarget = false }) },
}
