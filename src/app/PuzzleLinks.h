#pragma once

namespace app {

// Connects the puzzle's services to the client: their downloads and time requests go through the client's one
// transport, to the level server and time source that the settings name.
class PuzzleLinks {
public:
    PuzzleLinks() = delete;
    static void Install();
};

}  // namespace app
