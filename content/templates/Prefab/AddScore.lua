-- The "+N" of a clear.
return group {
    name = "AddScore", size = { 300, 90 },
    children = { label { name = "txt_score", text = "+0", fontSize = 72, color = gold, box = { 300, 90 } } },
}
