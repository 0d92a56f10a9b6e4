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
    // What a finger could use now: each shown, enabled object that takes clicks or drags and that a press at
    // its centre reaches, as {path, x, y, click, drag} in screen pixels from the top-left corner.
    static nlohmann::json targets();
    // The process's resident memory in bytes, and the host objects alive now.
    static double memory();
    static int32_t objects();
    // The real time of every frame of the boot, up to Game.OnInitOK, in milliseconds: what the player waits
    // through on the first screens, content update included.
    static std::vector<double>& bootFrames();
    static std::vector<double> boot_frames() { return bootFrames(); }
    // The scene objects by name, inactive ones too, with how many of each: where a leak lives.
    static nlohmann::json census();
    // The --seed given to the run, or nil.
    static std::optional<double> seed();
    static void SetSeed(std::optional<uint64_t> seed);
    // Moves the device's date by that many seconds, as a player changing the phone's clock.
    static void shift_date(double seconds);
    // Minimises the application (true) or brings it back (false), as the window does.
    static void minimise(bool minimised);
    // The addresses the client asked to open, in order; the driver opens none of them.
    static std::vector<std::string> opened();
    static void FakeTheDevice();
    // The box an object's rect covers on the screen, {left, top, right, bottom} in pixels from the top-left
    // corner, or nil.
    static std::optional<nlohmann::json> rect(const std::string& path);
    // Real input, in screen pixels from the top-left corner, as `position` answers; a point off the screen is
    // an error.
    static void down(float x, float y, std::optional<int32_t> finger);
    static void move(float x, float y, std::optional<int32_t> finger);
    static void up(float x, float y, std::optional<int32_t> finger);
    static void backDown();
    static void backUp();
    // Draws the current frame and writes it to a PNG; answers whether it was written.
    static bool shot(const std::string& file);
    // The colour of one pixel of the current frame (screen pixels from the top-left corner) as {r, g, b, a} from 0
    // to 255, or nothing outside the screen. The frame is drawn at the first read of it.
    static std::optional<nlohmann::json> pixel(int32_t x, int32_t y);
    static void expect_error(const std::string& pattern);
    static double realtime();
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
