#pragma once

namespace app {

// Connects the puzzle's services to the client: their downloads and time requests go through the client's one
// transport, to the level server and time source that the settings name, and their messages for the scripts
// go to the script host's game manager.
class PuzzleLinks {
public:
    PuzzleLinks() = delete;
    static void Install();
};

}  // namespace app
