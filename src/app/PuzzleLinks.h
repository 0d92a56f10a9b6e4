#pragma once

namespace app {

// Connects the puzzle's services to the client: their downloads and time requests go through the client's one
// transport, to the level server and time source that the settings name, and their messages for the scripts
// go to the script host's game manager.
class PuzzleLinks {
public:
    PuzzleLinks() = delete;
    static void Install();
    // Called after each frame's save: while the preference store cannot save, the player is told so by the
    // puzzle's toast, once the toast can show; told again only after saving came back and failed anew.
    static void TellWhenNotSaving();
    static constexpr const char* kCannotSaveText = "Your progress can't be saved";
};

}  // namespace app
