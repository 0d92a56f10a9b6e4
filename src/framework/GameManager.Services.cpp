// The game manager's outside services: crash reports, attribution, advertisements, push messaging and analytics,
// the application pause, and the small device services the scripts ask of it.
#include "framework/GameManager.h"
#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/EventProcessor.h"
#include "framework/LauncherEvent.h"
#include "framework/LogWriter.h"
#include "framework/NotiConst.h"
#include "framework/Settings.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Preferences.h"
#include "host/core/Time.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Screen.h"
#include "host/render/Texture.h"
#include "host/widgets/Presenter.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace Vossel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLauncherTable = "Zunder";
constexpr const char* kNotification = "OnNotification";
// A push message that arrives less than this long after the last pause or resume counts as having
// opened the app.
constexpr float kJustOpenedSeconds = 2.0f;
constexpr double kTokenPollSeconds = 1.0;
constexpr int32_t kJpegQuality = 100;
constexpr int32_t kMaxVersionPart = 100;
constexpr int kBytesPerPixel = 4;

// The push service's handlers are subscribed once for each service backend, however often the scripts start it.
std::mutex& SubscriptionLock() {
    static std::mutex lock;
    return lock;
}
// Read and written with SubscriptionLock held; the pointer serves just for comparing identities.
host::Messaging::Backend*& SubscribedBackend() {
    static host::Messaging::Backend* backend = nullptr;
    return backend;
}

// Looked up anew by each queued event, because the manager may be gone by the time the event runs.
GameManager* CurrentGameManager() {
    return AppFacade::Instance().GetManager<GameManager>(ManagerName::Game);
}

// The device that draws the screen, or, where nothing does, one of the capture's own at the screen's size.
host::GraphicsDevice& CaptureDevice() {
    static std::unique_ptr<host::GraphicsDevice> own;
    if (host::GraphicsDevice* current = host::GraphicsDevice::Current()) {
        return *current;
    }
    // Made anew for each such capture to match the current screen size; a reference from an
    // earlier call ends here.
    own = host::GraphicsDevice::CreateHeadless(host::Screen::width(), host::Screen::height());
    return *own;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

GameManager::ServiceHooks& GameManager::Services() {
    static ServiceHooks hooks;
    return hooks;
}

// Runs one service's start function and turns a std::exception into a warning; an empty function
// is skipped silently.
void GameManager::StartServices(const char* what, const std::function<void()>& start) {
    if (!start) {
        return;
    }
    try {
        start();
    } catch (const std::exception& e) {
        // A missing service must not stop the boot.
        host::LogWarning("the {} service did not start: {}", what, e.what());
    }
}

// Starts a dependency check whose answer comes later on a worker thread and there switches on
// analytics and subscribes the push handlers. Those handlers run no game code themselves: they
// queue an event, and the main thread passes the message or token to the manager.
void GameManager::InitFirebase() {
    // The flag is set below only once a check finds the service available, so earlier calls can
    // start several checks and the subscription needs its own guard.
    if (FirebaseUtilityEnabled) {
        return;
    }
    LogWriter::LuaPrint("FirebaseApp CheckAndFixDependenciesAsync");
    host::Messaging::Current().CheckDependencies([](host::Messaging::Status status) {
        // On the service's worker thread.
        LogWriter::LuaPrint(std::string("init state ") + host::Messaging::StatusName(status));
        host::Messaging::Backend& service = host::Messaging::Current();
        if (status == host::Messaging::Status::Available) {
            FirebaseUtilityEnabled = true;
            // A failure here is only logged, so that the subscription below still takes place.
            try {
                service.SetAnalyticsCollection(true);
            } catch (const std::exception& e) {
                LogWriter::LuaPrint(std::string("catched ") + e.what());
            }
        }
        service.SetCrashOnUncaught(true);
        std::lock_guard lock(SubscriptionLock());
        if (SubscribedBackend() == &service) {
            return;
        }
        SubscribedBackend() = &service;
        service.Subscribe(
            [](const host::Messaging::Message& message) {
                // The message is captured by value, since the action runs later, when the
                // callback's reference may be gone.
                EventProcessor::QueueEvent([message] {
                    if (GameManager* game = CurrentGameManager()) {
                        game->OnMessageReceived(message);
                    }
                });
            },
            [](const std::string& token) {
                EventProcessor::QueueEvent([token] {
                    if (GameManager* game = CurrentGameManager()) {
                        game->OnTokenReceived(token);
                    }
                });
            });
    });
    if (Services().registerNotificationListener) {
        Services().registerNotificationListener();
    }
}

void GameManager::OnMessageReceived(const host::Messaging::Message& message) {
    LogWriter::LuaPrint("Received a new message");
    if (message.hasNotification) {
        LogWriter::LuaPrint("title: " + message.title);
        LogWriter::LuaPrint("body: " + message.body);
    }
    if (!message.from.empty()) {
        LogWriter::LuaPrint("from: " + message.from);
    }
    if (!message.link.empty()) {
        LogWriter::LuaPrint("link: " + message.link);
    }
    if (!message.data.empty()) {
        LogWriter::LuaPrint("data:");
    }
    // OnApplicationPause stamps both leaving and returning. With a return at 100 s, a message at
    // 101.5 s counts as just opened and one at 103 s does not.
    const bool justOpened = host::Time::realtimeSinceStartup() - S_PauseStamp < kJustOpenedSeconds;
    for (const auto& [key, value] : message.data) {
        if (justOpened) {
            // Each data pair goes out as its own event: key a with value b becomes
            // LocalContext:a:b here and a:b in the other case.
            StartRoutine(DeliverLauncherEvent(
                {kLauncherTable, kNotification, "OnLocalNotification", "LocalContext:" + key + ":" + value}));
        } else {
            StartRoutine(DeliverLauncherEvent({kLauncherTable, kNotification, "OnFireBaseMsg", key + ":" + value}));
        }
    }
}

void GameManager::OnTokenReceived(const std::string& token) {
    fcm_token = token;
    OnMessage("FCM_TOKEN", token);
    const bool automatic = host::Messaging::Current().TokenRegistrationOnInit();
    LogWriter::LuaPrint(std::string("Received registration token event") +
                        (automatic ? " auto register" : " manual register"));
}

// Answers at once with the token known so far, which may be empty, and then starts a fetch. The
// fetched token is announced later by the FCM_TOKEN message.
std::string GameManager::FCM_TOKEN() {
    if (fcm_token.empty() && !fetchingToken_) {
        StartRoutine(FetchToken());
    }
    return fcm_token;
}

host::Routine GameManager::FetchToken() {
    // Set before the first wait, so further FCM_TOKEN calls do not start a second request.
    fetchingToken_ = true;
    struct Answer {
        std::mutex lock;
        bool done = false;
        std::optional<std::string> token;
    };
    // Shared with the callback, which may answer after the routine has ended with its host; the
    // lock covers an answer from another thread.
    auto answer = std::make_shared<Answer>();
    host::Messaging::Current().RequestToken([answer](std::optional<std::string> token) {
        std::lock_guard lock(answer->lock);
        answer->token = std::move(token);
        answer->done = true;
    });
    // Once this sees done under the lock, the token written before it is visible too, which is why
    // the code after the loop reads it without locking.
    auto done = [answer] {
        std::lock_guard lock(answer->lock);
        return answer->done;
    };
    while (!done()) {
        co_await host::Seconds(kTokenPollSeconds);
    }
    // Cleared on failure as well, so that the next FCM_TOKEN call can try again.
    fetchingToken_ = false;
    if (!answer->token) {
        LogWriter::LuaPrint("the push token request failed");
        co_return;
    }
    fcm_token = *answer->token;
    LogWriter::LuaPrint("Received registration token");
    OnMessage("FCM_TOKEN", fcm_token);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        // A paused app may be ended by the system without another call, so preferences are written
        // out now.
        host::Preferences::Instance().Flush();
    }
    S_PauseStamp = host::Time::realtimeSinceStartup();
    OnMessage("OnApplicationPause", paused);
    if (Services().adsPause) {
        Services().adsPause(paused);
    }
}

// Answers -1 for an unknown name, which keeps it apart from an empty file of size 0.
int32_t GameManager::FileSize(const std::string& name) const {
    const auto found = localFileUabs.find(name);
    return found == localFileUabs.end() ? -1 : static_cast<int32_t>(found->second.size);
}

void GameManager::WriteAllBytes(const std::string& path, const std::string& bytes) {
    // Written aside and renamed over the file, so that a crash or a full disk never leaves it torn.
    if (!host::files::WriteAtomic(path, bytes)) {
        host::LogError("cannot write {}", path);
    }
}

// Packs a dotted version into one number, two decimal digits per part: 1.2.3 goes 1, 102, 10203.
// Missing, empty or malformed versions and results beyond 32 bits give 0. Results compare properly
// only between versions with the same number of parts, as 2.0 gives 200 and 1.0.0 gives 10000.
int32_t GameManager::DexVersion(const std::optional<std::string>& version) {
    if (!version || version->empty()) {
        return 0;
    }
    int64_t result = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = version->find('.', start);
        const std::string part = version->substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int32_t value = 0;
        // from_chars stops at the first character it cannot use, so the end is compared too: 1a is
        // refused.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Signs and digits beyond 99 are no version part.
        if (part.empty() || part[0] == '-' || error != std::errc() || end != part.data() + part.size() ||
            value >= kMaxVersionPart) {
            return 0;
        }
        result = result * kMaxVersionPart + value;
        // The 64-bit value cannot overflow, since it is checked after each part: 21.47.48.36.47
        // gives 2147483647 and passes, 21.47.48.36.48 gives 0.
        if (result > INT32_MAX) {
            return 0;
        }
        if (dot == std::string::npos) {
            return static_cast<int32_t>(result);
        }
        start = dot + 1;
    }
}

void GameManager::SetUserID(const std::string& id) {
    host::CrashReports::Current().SetUserId(id);
}

void GameManager::CaptureScreen(int32_t uid, const host::Rect& rect, const std::string& path) {
    StartRoutine(Capture(uid, rect, path));
}

host::Routine GameManager::Capture(int32_t uid, host::Rect rect, std::string path) {
    co_await host::EndOfFrame();
    host::GraphicsDevice& device = CaptureDevice();
    // The frame is drawn again for the picture: a host that draws only on request (the driver) has no fresh one.
    host::Presenter::DrawFrame(device);
    const int32_t width = static_cast<int32_t>(rect.width);
    const int32_t height = static_cast<int32_t>(rect.height);
    const int32_t left = static_cast<int32_t>(rect.x);
    const int32_t bottom = static_cast<int32_t>(rect.y);
    const std::vector<uint8_t> frame = device.ReadPixels();
    const int32_t frameWidth = device.width();
    const int32_t frameHeight = device.height();
    host::Texture picture(width, height);
    std::vector<uint8_t>& pixels = picture.mutablePixels();
    // The picture's rows and the rectangle count from the bottom, the frame's bytes from the top. Pixels outside
    // the frame stay black; the alpha channel is dropped by the encoding.
    for (int32_t row = 0; row < height; ++row) {
        // Flips the row: in a frame 600 high, bottom 100 and row 50 read frame row 449.
        const int32_t frameRow = frameHeight - 1 - (bottom + row);
        for (int32_t column = 0; column < width; ++column) {
            uint8_t* to = &pixels[(static_cast<size_t>(row) * width + column) * kBytesPerPixel];
            const int32_t frameColumn = left + column;
            if (frameRow >= 0 && frameRow < frameHeight && frameColumn >= 0 && frameColumn < frameWidth) {
                const uint8_t* from =
                    &frame[(static_cast<size_t>(frameRow) * frameWidth + frameColumn) * kBytesPerPixel];
                std::copy(from, from + kBytesPerPixel, to);
            } else {
                std::fill(to, to + kBytesPerPixel, uint8_t{0});
            }
            to[kBytesPerPixel - 1] = 0xff;
        }
    }
    picture.Changed();
    const std::vector<uint8_t> jpeg = picture.Encode(host::Texture::Encoding::Jpeg, kJpegQuality);
    const std::string_view bytes(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
    const fs::path target(path);
    // A bare file name has no parent path and counts as having a folder; a missing folder is not
    // created here.
    const bool folderExists = !target.has_parent_path() || fs::is_directory(target.parent_path());
    if (jpeg.empty() || !folderExists || !host::files::WriteAtomic(target, bytes)) {
        host::LogError("CaptureScreen: cannot write {}", path);
        co_return;
    }
    // Sent only after the file is written; the uid goes back unchanged to tell captures apart.
    OnMessage("CaptureScreen", uid, path);
}

void GameManager::Ping(const std::string& url, host::script::Function callback) {
    const std::string prefix = Settings::Text("DevAddressPrefix", "");
    // An empty prefix would be found in every address, so it is ruled out first. Addresses with
    // the prefix keep their scheme; in others http becomes https.
    const bool privateAddress = !prefix.empty() && url.find(prefix) != std::string::npos;
    StartRoutine(PingRoutine(privateAddress ? url : Replace(url, "http://", "https://"), std::move(callback)));
}

host::Routine GameManager::PingRoutine(std::string url, host::script::Function callback) {
    if (!Services().get) {
        host::LogWarning("Ping: no network");
        co_return;
    }
    struct Answer {
        bool done = false;
        std::string error;
        std::string body;
    };
    auto answer = std::make_shared<Answer>();
    Services().get(url, [answer](std::string error, std::string body) {
        answer->error = std::move(error);
        answer->body = std::move(body);
        answer->done = true;
    });
    while (!answer->done) {
        co_await host::NextFrame();
    }
    if (answer->error.empty()) {
        // The script gets two strings: success and the body, or the error and an empty body.
        callback.Call(std::string("success"), answer->body);
    } else {
        callback.Call(answer->error, std::string());
    }
    callback.Release();
}

void GameManager::PostData(const std::string& url, const std::string& data, host::script::Function callback) {
    if (Services().post) {
        // The callback moves to the hook, so it is neither called nor released here.
        Services().post(url, data, std::move(callback), this);
    } else {
        host::LogWarning("PostData: no network");
    }
}

}  // namespace Vossel
