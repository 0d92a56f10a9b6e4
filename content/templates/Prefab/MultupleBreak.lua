-- A praise word for a clear of several lines; the word's picture is set when it shows.
return group {
    name = "MultupleBreak", size = { 400, 140 },
    children = { image { name = "img_word", sprite = "tmultiple/1", size = { 400, 140 } } },
}
