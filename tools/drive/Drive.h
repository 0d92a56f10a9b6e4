#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace host {
class GameObject;
}

namespace drive {

// The calls a driver script makes through the table `drive` (the timed ones are written in Lua on top).
class Drive {
public:
    static void Register();
    // The Lua half of the table: frames, seconds, wait, and the routine that runs the script.
    static const char* Prelude();

    static host::GameObject* find(const std::string& path);
    static bool visible(const std::string& path);
    static std::optional<std::string> text(const std::string& path);
    static std::optional<nlohmann::json> position(const std::string& path);
    static std::optional<nlohmann::json> pref(const std::string& key);
    // Real input, in screen pixels from the top-left corner, as `position` answers.
    static void down(float x, float y, std::optional<int32_t> finger);
    static void move(float x, float y, std::optional<int32_t> finger);
    static void up(float x, float y, std::optional<int32_t> finger);
    static void backDown();
    static void backUp();
    // Draws the current frame and writes it to a PNG; answers whether it was written.
    static bool shot(const std::string& file);
    static void expect_error(const std::string& pattern);
    static double realtime();
    // The text of a file beside the script, for drive.use; nothing for a name that leaves that folder.
    static std::optional<std::string> source(const std::string& name);
    static void SetScriptFolder(const std::string& folder);
    // Before a waiting step: while a socket is awaited, sleeps so that the step takes a frame of real time.
    // Answers whether it paced.
    static bool pace();
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static void out(const std::string& line);
    static void finished(bool ok, const std::string& error);

    // What the run learned.
    struct Outcome {
        bool finished = false;
        bool ok = false;
        std::string error;
        std::vector<std::string> expected;
    };
    static Outcome& outcome();
    static void SetScreen(int width, int height);
};

}  // namespace drive
