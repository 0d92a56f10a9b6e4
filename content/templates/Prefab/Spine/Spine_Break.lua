-- The burst along a cleared line, tinted with the line's colour.
return node {
    name = "Spine_Break", rect = true, size = { 84, 672 },
    components = { component("ClipGraphic", { data = asset("clips/break"), startingClip = "animation" }) },
}
