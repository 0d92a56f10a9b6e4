/*
 * Lets a Lua test script play a running client: it finds objects by path, presses fingers and
 * keys, reads places, texts and pixels, and reports how the script ended. Register binds the
 * native functions to the table "drive", and Prelude then adds Lua helpers to that table, so it
 * has to run second. Scripts count y down from the top of the screen while the host counts up from
 * the bottom, and the functions here convert between the two with the size kept by SetScreen. The
 * script's end and its expected errors gather in one shared Outcome.
 */
#include "Drive.h"

#include "host/core/DateTime.h"
#include "host/core/Error.h"
#include "host/core/Preferences.h"
#include "host/core/SocketWaits.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/input/EventSystem.h"
#include "host/input/ExecuteEvents.h"
#include "host/input/Input.h"
#include "host/input/KeyCode.h"
#include "host/platform/Device.h"
#include "host/render/Camera.h"
#include "host/render/GraphicsDevice.h"
#include "host/script/Class.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Text.h"

#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <thread>

namespace drive {

namespace {

struct Screen {
    int width = 750;
    int height = 1334;
};

// Holds the one screen size behind the coordinate flips, the bounds checks and the headless
// device; the default applies until SetScreen is called.
Screen& TheScreen() {
    static Screen screen;
    return screen;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // start may equal size() after a closing slash; substr accepts that and gives an empty part,
    // which is dropped. "a//b/" becomes "a" and "b".
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return parts;
}

// The last name is the object; the others must be ancestors, in order, with levels left out at will.
bool Matches(host::Transform& t, const std::vector<std::string>& parts) {
    // parts must not be empty, since back() needs an element; find checks this first.
    if (t.gameObject().name() != parts.back()) {
        return false;
    }
    size_t next = parts.size() - 1;
    // Taking the nearest fitting ancestor leaves the most levels for the names still to come, so
    // no possible match is lost. For "A/B/C" and an object at A/X/B/C, B is met first, X is passed
    // over, A brings next to 0 and the object matches.
    for (host::Transform* a = t.parent(); a && next > 0; a = a->parent()) {
        if (a->gameObject().name() == parts[next - 1]) {
            --next;
        }
    }
    return next == 0;
}

// The camera that draws an object's canvas; none for an overlay.
const host::Camera* CameraOf(host::GameObject& object) {
    if (auto* canvas = object.GetComponentInParent<host::Canvas>()) {
        host::Canvas* root = canvas->rootCanvas();
        // The render mode and camera are read from the root canvas, so an object in a nested
        // canvas is projected like the rest of its tree. An object without a canvas also gets null
        // and is treated as an overlay.
        if (root && root->renderMode != host::Canvas::RenderMode::ScreenSpaceOverlay) {
            return root->worldCamera.get();
        }
    }
    return nullptr;
}

// The centre of a rect, or the object's origin, seen through the camera of its canvas, in screen pixels from
// the bottom-left corner.
glm::vec2 ScreenCentre(host::GameObject& object) {
    glm::vec3 centre = object.transform().position();
    // The transform's position is the pivot, which need not be the middle. With the pivot in the
    // corner of a 100 x 40 rect, x and y are 0 and the centre comes out at (50, 20).
    if (auto* rect = dynamic_cast<host::RectTransform*>(&object.transform())) {
        const host::Rect r = rect->rect();
        centre = rect->TransformPoint({r.x + r.width / 2.0f, r.y + r.height / 2.0f, 0.0f});
    }
    return host::RectTransform::WorldToScreenPoint(CameraOf(object), centre);
}

// A rect's width and height on the screen in pixels (0 x 0 for an object without a rect).
glm::vec2 ScreenSize(host::GameObject& object) {
    auto* rect = dynamic_cast<host::RectTransform*>(&object.transform());
    if (!rect) {
        return glm::vec2(0.0f);
    }
    const auto corners = rect->GetWorldCorners();
    const host::Camera* camera = CameraOf(object);
    // Two opposite corners are enough for a rect that is not rotated; abs keeps the size positive
    // when a mirrored scale swaps them.
    const glm::vec2 low = host::RectTransform::WorldToScreenPoint(camera, corners[0]);
    const glm::vec2 high = host::RectTransform::WorldToScreenPoint(camera, corners[2]);
    return glm::abs(high - low);
}

bool Shown(const host::GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyPending()) {
        return false;
    }
    // An object shrunk to nothing is active but cannot be seen, so a zero in x or y counts as
    // hidden. The scale includes the parents', and z has no say.
    const glm::vec3 scale = object.transform().lossyScale();
    return scale.x != 0.0f && scale.y != 0.0f;
}

// A selectable that is switched off (or under a group that is) takes no finger.
bool Enabled(const host::GameObject& object) {
    // Only the object's own components count. An object without a selectable, or whose selectable
    // component is itself disabled, still passes.
    for (const auto& component : object.components()) {
        if (auto* selectable = dynamic_cast<host::Selectable*>(component.get());
            selectable && selectable->isActiveAndEnabled() && !selectable->IsInteractable()) {
            return false;
        }
    }
    return true;
}

// The result can be given back to find, but objects with equal names under equal parents share one
// path, and find then answers the first it meets.
std::string FullPath(const host::GameObject& object) {
    std::string path = object.name();
    for (const host::Transform* a = object.transform().parent(); a; a = a->parent()) {
        path = a->gameObject().name() + "/" + path;
    }
    return path;
}

// The object that a press at `screen` lands on first, or null.
host::GameObject* HitAt(glm::vec2 screen) {
    host::PointerEventData data;
    data.position = screen;
    for (const auto& hit : host::EventSystem::Instance().RaycastAll(data)) {
        if (hit.isValid()) {
            return hit.gameObject.get();
        }
    }
    return nullptr;
}

}  // namespace

Drive::Outcome& Drive::outcome() {
    static Outcome outcome;
    return outcome;
}

void Drive::SetScreen(int width, int height) {
    TheScreen() = {width, height};
}

host::GameObject* Drive::find(const std::string& path) {
    const auto parts = Split(path);
    if (parts.empty()) {
        return nullptr;
    }
    // Inactive objects are searched too, so a script can ask about something that is hidden;
    // visible makes the distinction afterwards. Objects about to be destroyed are left out. If
    // several match, the first in the world's order is taken.
    for (host::Transform* t : host::World::Instance().FindObjectsOfType<host::Transform>(true)) {
        if (!t->gameObject().destroyPending() && Matches(*t, parts)) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

bool Drive::visible(const std::string& path) {
    host::GameObject* object = find(path);
    return object && Shown(*object);
}

std::optional<std::string> Drive::text(const std::string& path) {
    host::GameObject* object = find(path);
    // Looks through the children as well, so the path of a button finds its label, even an
    // inactive one. No object or no label gives nil in the script, while an empty label gives an
    // empty string.
    host::Text* label = object ? object->GetComponentInChildren<host::Text>(true) : nullptr;
    return label ? std::optional<std::string>(label->text()) : std::nullopt;
}

std::optional<nlohmann::json> Drive::position(const std::string& path) {
    host::GameObject* object = find(path);
    if (!object) {
        return std::nullopt;
    }
    const glm::vec2 screen = ScreenCentre(*object);
    // Flips y to count from the top: on a screen 1334 high, 334 from the bottom becomes 1000. The
    // point may lie off the screen, in which case down would refuse it.
    return nlohmann::json{{"x", screen.x}, {"y", static_cast<float>(TheScreen().height) - screen.y}};
}

std::optional<nlohmann::json> Drive::rect(const std::string& path) {
    host::GameObject* object = find(path);
    auto* rect = object ? dynamic_cast<host::RectTransform*>(&object->transform()) : nullptr;
    if (!rect) {
        return std::nullopt;
    }
    const auto corners = rect->GetWorldCorners();
    const host::Camera* camera = CameraOf(*object);
    const glm::vec2 a = host::RectTransform::WorldToScreenPoint(camera, corners[0]);
    const glm::vec2 b = host::RectTransform::WorldToScreenPoint(camera, corners[2]);
    const auto height = static_cast<float>(TheScreen().height);
    // The flip turns the larger y into the top edge: with a height of 1334 and corners at 100 and
    // 300, top is 1034 and bottom 1234. min and max keep the edges in order for a mirrored rect.
    return nlohmann::json{{"left", std::min(a.x, b.x)},
                          {"right", std::max(a.x, b.x)},
                          {"top", height - std::max(a.y, b.y)},
                          {"bottom", height - std::min(a.y, b.y)}};
}

namespace {

// A finger only touches the screen: a point off it is a fault of the script that asks for it.
glm::vec2 FromTopLeft(const char* call, float x, float y) {
    const Screen& screen = TheScreen();
    // Written as a negated "inside" test so that NaN, for which every comparison is false, is
    // refused as well. The right and bottom bounds are exclusive: on a 750-wide screen the last
    // whole x is 749.
    if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(screen.width) && y < static_cast<float>(screen.height))) {
        throw std::runtime_error(
            fmt::format("drive.{}: ({:.0f}, {:.0f}) is off the {}x{} screen", call, x, y, screen.width, screen.height));
    }
    return {x, static_cast<float>(screen.height) - y};
}

namespace fs = std::filesystem;

// Both paths are resolved first, including links and "..", and weakly_canonical allows a file that
// does not exist yet. Under /tmp, "/tmp/a/../b.png" reduces to "b.png" and is accepted, while
// "/tmp/../etc/x" starts with ".." and is not. An error or an empty result counts as outside.
bool Inside(const fs::path& path, const fs::path& folder) {
    std::error_code pathError;
    std::error_code folderError;
    const fs::path relative =
        fs::weakly_canonical(path, pathError).lexically_relative(fs::weakly_canonical(folder, folderError));
    return !pathError && !folderError && !relative.empty() && *relative.begin() != "..";
}

// A test writes pictures only into folders of its own: the temporary folder, the one it runs in, or the one
// VOSSEL_SHOT_DIR names. Anything else (a device, a system file) is a failing script, not a damaged machine.
void CheckShotPath(const fs::path& file) {
    std::vector<fs::path> folders{fs::temp_directory_path(), fs::current_path()};
    if (const char* shots = std::getenv("VOSSEL_SHOT_DIR")) {
        folders.emplace_back(shots);
    }
    // A relative name is taken from the working folder, which is itself one of the allowed
    // folders.
    const fs::path path = fs::absolute(file);
    if (std::none_of(folders.begin(), folders.end(), [&](const fs::path& f) { return Inside(path, f); })) {
        host::Fail("drive.shot: {} is outside the test's folders (temporary, working and VOSSEL_SHOT_DIR)",
                   path.string());
    }
}

}  // namespace

// Without a finger number the call means finger 0, here as in move and up, so a simple script
// never has to name one. The call's name is passed along only for the error message.
void Drive::down(float x, float y, std::optional<int32_t> finger) {
    host::Input::FingerDown(finger.value_or(0), FromTopLeft("down", x, y));
}

void Drive::move(float x, float y, std::optional<int32_t> finger) {
    host::Input::FingerMove(finger.value_or(0), FromTopLeft("move", x, y));
}

void Drive::up(float x, float y, std::optional<int32_t> finger) {
    host::Input::FingerUp(finger.value_or(0), FromTopLeft("up", x, y));
}

// Press and release are separate so that drive.back can let a frame pass between them.
void Drive::backDown() {
    host::Input::KeyDown(host::KeyCode::Escape);
}

void Drive::backUp() {
    host::Input::KeyUp(host::KeyCode::Escape);
}

namespace {

// One headless device for the run, made at the first picture, with the current frame drawn on it.
host::GraphicsDevice& DrawnFrame() {
    // Built once, with the screen size of that moment, so SetScreen has to come before the first
    // shot or pixel; a later call does not resize the device. The frame is drawn anew on every
    // call.
    static std::unique_ptr<host::GraphicsDevice> device =
        host::GraphicsDevice::CreateHeadless(TheScreen().width, TheScreen().height);
    host::Presenter::DrawFrame(*device);
    return *device;
}

}  // namespace

bool Drive::shot(const std::string& file) {
    // Comes before the drawing because Capture gets the name as it stands and does no checking
    // here.
    CheckShotPath(file);
    return DrawnFrame().Capture(file);
}

std::optional<nlohmann::json> Drive::pixel(int32_t x, int32_t y) {
    // Many pixels of one frame are read from one drawing of it.
    static int64_t drawnFrame = -1;
    // The copy belongs to the frame in drawnFrame. What a script changes after its first pixel of
    // a frame shows only in the next one, while shot draws afresh each time.
    static std::vector<uint8_t> rgba;
    static int32_t width = 0;
    static int32_t height = 0;
    if (drawnFrame != host::Time::frameSerial()) {
        host::GraphicsDevice& device = DrawnFrame();
        rgba = device.ReadPixels();
        width = device.width();
        height = device.height();
        drawnFrame = host::Time::frameSerial();
    }
    // Checked against the size of the picture that was read, so the index below stays within rgba.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return std::nullopt;
    }
    // Four bytes a pixel, row after row: at width 750, x = 10 and y = 2 give (2 * 750 + 10) * 4 =
    // 6040. The casts come first so that the product is made in size_t.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return nlohmann::json{{"r", rgba[at]}, {"g", rgba[at + 1]}, {"b", rgba[at + 2]}, {"a", rgba[at + 3]}};
}

nlohmann::json Drive::targets() {
    nlohmann::json found = nlohmann::json::array();
    const auto width = static_cast<float>(TheScreen().width);
    const auto height = static_cast<float>(TheScreen().height);
    for (host::Transform* t : host::World::Instance().FindObjectsOfType<host::Transform>()) {
        host::GameObject& object = t->gameObject();
        using host::events::HasHandler;
        const bool clicks = HasHandler<host::PointerClickHandler>(object);
        const bool drags = HasHandler<host::DragHandler>(object);
        // The cheap tests come before the raycast, which would otherwise run for every transform
        // in the world.
        if ((!clicks && !drags) || !Shown(object) || !Enabled(object)) {
            continue;
        }
        const glm::vec2 centre = ScreenCentre(object);
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= width || centre.y >= height) {
            continue;
        }
        // Covered unless the press at its centre would reach this very object.
        host::GameObject* hit = HitAt(centre);
        // The press may land on a child, such as the label of a button; the handler found from
        // there has to be this object. If a panel lies on top, the handler is another one and the
        // object is left out.
        const bool click = clicks && host::events::GetEventHandler<host::PointerClickHandler>(hit) == &object;
        const bool drag = drags && host::events::GetEventHandler<host::DragHandler>(hit) == &object;
        if (click || drag) {
            const glm::vec2 size = ScreenSize(object);
            found.push_back({{"path", FullPath(object)},
                             {"x", centre.x},
                             {"y", height - centre.y},
                             {"width", size.x},
                             {"height", size.y},
                             {"click", click},
                             {"drag", drag}});
        }
    }
    return found;
}

double Drive::memory() {
    // The second field of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    // Zero to begin with, so an unreadable file gives 0 bytes. Otherwise 25600 pages of 4096
    // bytes, for example, make 104857600.
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Handed out by reference, so that a caller can add its frame times to the one list.
std::vector<double>& Drive::bootFrames() {
    static std::vector<double> frames;
    return frames;
}

int32_t Drive::objects() {
    return host::Object::LiveCount();
}

nlohmann::json Drive::census() {
    // Counts by bare name, not by path, so the rows of a list add up under one entry. Inactive
    // objects count, and unlike in find, so do those about to be destroyed. Two counts taken apart
    // show what has piled up.
    std::map<std::string, int32_t> counts;
    for (host::Transform* t : host::World::Instance().FindObjectsOfType<host::Transform>(true)) {
        ++counts[t->gameObject().name()];
    }
    return counts;
}

namespace {

std::optional<uint64_t>& TheSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

// Keeps the addresses the client opens instead of handing them to the desktop.
class RecordingDevice : public host::Device::Backend {
public:
    // Swallowed, since a test has no use for a vibration.
    void Vibrate(int64_t) override {}
    void OpenUrl(const std::string& url) override { Opened().push_back(url); }
};

}  // namespace

std::optional<double> Drive::seed() {
    // A double holds whole numbers exactly up to 2^53, so seeds up to that size reach the script
    // unchanged. No seed becomes nil, which differs from a seed of 0.
    return TheSeed() ? std::optional<double>(static_cast<double>(*TheSeed())) : std::nullopt;
}

void Drive::SetSeed(std::optional<uint64_t> seed) {
    TheSeed() = seed;
}

void Drive::shift_date(double seconds) {
    // Leaves realtime alone, which reads a steady clock, so a shifted date does not end a
    // drive.wait early.
    host::DateTime::ShiftClock(seconds);
}

void Drive::minimise(bool minimised) {
    host::World::Instance().Pause(minimised);
}

std::vector<std::string> Drive::opened() {
    // Returns a copy in the order of opening, repeats included. The list is not emptied by reading
    // it, so a script that checks twice sees the earlier addresses again.
    return Opened();
}

// Addresses are recorded only from this call on, so it has to come before the client opens any.
void Drive::FakeTheDevice() {
    host::Device::Install(std::make_unique<RecordingDevice>());
}

std::optional<nlohmann::json> Drive::pref(const std::string& key) {
    auto value = host::Preferences::Instance().Get(key);
    if (!value) {
        return std::nullopt;
    }
    // The stored value keeps its kind: a number reaches the script as a number and a string as a
    // string. An absent key was answered with nil above.
    return std::visit([](const auto& v) { return nlohmann::json(v); }, *value);
}

void Drive::expect_error(const std::string& pattern) {
    // Only stores the pattern; several calls add up, and none replaces an earlier one.
    outcome().expected.push_back(pattern);
}

double Drive::realtime() {
    using Clock = std::chrono::steady_clock;
    // Set by the first call, which therefore answers about 0; only differences between two calls
    // mean anything.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool Drive::pace() {
    static double lastStep = 0;
    const double now = realtime();
    // With no socket awaited nothing outside the process has to keep up, so the frames run as fast
    // as they can. The time is still noted, so that the first awaited frame is measured from the
    // latest step.
    if (!host::SocketWaits::Any()) {
        lastStep = now;
        return false;
    }
    // A frame of game time takes at least a frame of real time while a socket is awaited.
    const double due = lastStep + kFrameSeconds;
    // If a frame were 0.02 s long, the last step at 5.000 and now 5.005, this would sleep for
    // 0.015 s. A frame that already took longer does not wait.
    if (now < due) {
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
    // Read again after the sleep, which may overrun; the next frame is measured from the real end
    // of this one, and lost time is not caught up.
    lastStep = realtime();
    return true;
}

void Drive::out(const std::string& line) {
    // endl flushes, so a line is out even if the process dies right after it.
    std::cout << line << std::endl;
}

void Drive::finished(bool ok, const std::string& error) {
    // A later call overwrites an earlier one. _run makes just one per script, either for a chunk
    // that does not compile or at the end of its coroutine.
    outcome().finished = true;
    outcome().ok = ok;
    outcome().error = error;
}

// The helpers that let frames pass, such as frames, tap and drag, yield through coroutine.step or
// wait and so work only inside a coroutine; _run starts the script in one. An error at run time is
// reported with its traceback, a compile error without starting anything. on_save keeps a single
// function, so a second call replaces the first.
const char* Drive::Prelude() {
    // wait tests its condition before the limit, so one that already holds costs no frame, and it
    // counts real seconds, with _pace holding the frames back for sockets. drag from x = 100 to
    // 400 in 6 steps visits 150, 200 and so on to 400, then rests 6 frames before the release.
    // include switches drive.folder while the file runs, so nested includes resolve beside their
    // own file, and pcall makes sure that the folder is put back before an error is passed on.
    return R"(
local native_print = print
function print(...)
    local parts = {}
    for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
    drive._out(table.concat(parts, '\t'))
    native_print(...)
end

function drive.frames(n)
    coroutine.step(n or 1)
end

function drive.seconds(s)
    coroutine.wait(s)
end

function drive.wait(fn, seconds)
    local limit = drive._realtime() + (seconds or 10)
    while not fn() do
        if drive._realtime() > limit then
            error('drive.wait: the condition did not hold within ' .. (seconds or 10) .. ' s', 2)
        end
        drive._pace()
        coroutine.step(1)
    end
end

function drive.tap(path)
    if not drive.visible(path) then
        error('drive.tap: "' .. path .. '" is not shown', 2)
    end
    local p = drive.position(path)
    drive.down(p.x, p.y)
    coroutine.step(1)
    drive.up(p.x, p.y)
    coroutine.step(1)
end

-- A press at (x1, y1), a move to (x2, y2) in `steps` moves a frame apart, a short rest there, and the release.
function drive.drag(x1, y1, x2, y2, steps)
    steps = steps or 6
    drive.down(x1, y1)
    coroutine.step(1)
    for i = 1, steps do
        drive.move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps)
        coroutine.step(1)
    end
    coroutine.step(6)
    drive.up(x2, y2)
    coroutine.step(1)
end

function drive.back()
    drive._back_down()
    coroutine.step(1)
    drive._back_up()
    coroutine.step(1)
end

-- Calls fn at the end of every frame, just before that frame's changes are saved: it sees what the save writes.
function drive.on_save(fn)
    drive._on_save = fn
end

function drive._before_save()
    if drive._on_save then
        drive._on_save()
    end
end

-- Runs a Lua file that scripts share, named relative to the folder of the file that includes it, and answers what
-- it returns.
function drive.include(file)
    local path = drive.folder .. "/" .. file
    local source = assert(io.open(path, "rb"), "no " .. file .. " beside " .. drive.folder)
    local code = source:read("*a")
    source:close()
    local chunk = assert(loadstring(code, "@" .. file))
    local outer = drive.folder
    drive.folder = path:match("^(.*)/[^/]*$")
    local ok, result = pcall(chunk)
    drive.folder = outer
    if not ok then
        error(result, 0)
    end
    return result
end

function drive._run(code, name, folder)
    drive.folder = folder
    local chunk, problem = loadstring(code, '@' .. name)
    if not chunk then
        drive._finished(false, problem)
        return
    end
    coroutine.start(function()
        local ok, err = xpcall(chunk, debug.traceback)
        drive._finished(ok, ok and '' or tostring(err))
    end)
end
)";
}

}  // namespace drive

namespace host::script {
// A specialisation has to be declared before the first use that needs it, so this stands ahead of
// Register, where Describe<Drive> is instantiated. It also has to sit in the template's own
// namespace, which is why drive is closed and reopened around it.
template <>
struct IsValueClass<drive::Drive> : std::true_type {};
}  // namespace host::script

namespace drive {

// The strings are the names that scripts and the prelude call. Those with a leading underscore
// serve the prelude's wrappers, so renaming one means changing the Lua text too.
void Drive::Register() {
    host::script::Describe<Drive>("drive", [](host::script::Class<Drive>& c) {
        c.Static("find", &Drive::find);
        c.Static("visible", &Drive::visible);
        c.Static("text", &Drive::text);
        c.Static("position", &Drive::position);
        c.Static("rect", &Drive::rect);
        c.Static("pref", &Drive::pref);
        c.Static("targets", &Drive::targets);
        c.Static("memory", &Drive::memory);
        c.Static("objects", &Drive::objects);
        c.Static("boot_frames", &Drive::boot_frames);
        c.Static("census", &Drive::census);
        c.Static("seed", &Drive::seed);
        c.Static("shift_date", &Drive::shift_date);
        c.Static("minimise", &Drive::minimise);
        c.Static("opened", &Drive::opened);
        c.Static("expect_error", &Drive::expect_error);
        // The default makes the finger optional in Lua: drive.down(x, y) passes an empty value,
        // which down turns into finger 0.
        c.Static("down", &Drive::down, host::script::Defaults(std::optional<int32_t>()));
        c.Static("move", &Drive::move, host::script::Defaults(std::optional<int32_t>()));
        c.Static("up", &Drive::up, host::script::Defaults(std::optional<int32_t>()));
        c.Static("_back_down", &Drive::backDown);
        c.Static("_back_up", &Drive::backUp);
        c.Static("shot", &Drive::shot);
        c.Static("pixel", &Drive::pixel);
        c.Static("_realtime", &Drive::realtime);
        c.Static("_pace", &Drive::pace);
        c.Static("_out", &Drive::out);
        c.Static("_finished", &Drive::finished);
    });
}

}  // namespace drive
