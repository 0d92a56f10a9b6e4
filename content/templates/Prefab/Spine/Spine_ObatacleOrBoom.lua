-- The burst of an obstacle that takes its last hit: "bingkuai" for ice, "pao" for a bubble.
return node {
    name = "Spine_ObatacleOrBoom", rect = true, size = { 160, 160 },
    components = { component("ClipGraphic", { data = asset("clips/boom") }) },
}
