-- The "+N" of a clear on a score level, on its way to the score.
return group {
    name = "AddChallengeScore", size = { 300, 90 },
    children = { label { name = "txt_score", text = "+0", fontSize = 72, color = gold, box = { 300, 90 } } },
}
