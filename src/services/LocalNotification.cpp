/*
 * Builds the notification and channel calls for the Android plugin class named by kManagerClass.
 * One-off and repeating sends share SendingArguments and differ in the sixth argument, the sound
 * flag and the colour. Ids come from the shared counter _nextNotificationId unless the caller
 * brings one, and the id a send returns is the one to give to CancelNotification.
 */
#include "services/LocalNotification.h"

#include "host/core/Log.h"
#include "host/platform/Android.h"
#include "host/platform/Application.h"

namespace {

using host::Android;

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr const char* kIcon = "app_icon";
constexpr const char* kChannel = "default";
constexpr int32_t kLightsOn = 1;
constexpr int32_t kNoVibration = 0;

// Red, green and blue as one number; alpha is dropped.
int32_t ColorNumber(host::Color32 c) {
    // For example, {120, 52, 183} gives 7864320 + 13312 + 183 = 7877815. Components up to 255 each
    // keep to their own eight bits, so the sum fits an int32_t.
    return c.r * 65536 + c.g * 256 + c.b;
}

const host::Color32 kNotificationColor{120, 52, 183, 255};

// The sixteen arguments of both sending methods; `sixth` and `soundFlag` are where they differ.
Android::Arguments SendingArguments(int32_t id, int64_t delaySec, const std::string& title, const std::string& message,
                                    Android::Value sixth, int32_t soundFlag, int32_t color) {
    // The arguments are told apart by position, so adding, dropping or swapping one shifts the
    // meaning of the others. The delay comes in seconds and leaves in milliseconds, 5 becoming
    // 5000; monostate stands for an argument with no value.
    return {id,
            delaySec * kMillisecondsPerSecond,
            title,
            message,
            message,
            std::move(sixth),
            soundFlag,
            std::monostate{},
            kNoVibration,
            kLightsOn,
            std::string(kIcon),
            std::string(kIcon),
            color,
            host::Application::identifier(),
            std::string(kChannel),
            std::monostate{}};
}

}  // namespace

int32_t LocalNotification::SendNotification(int64_t delaySec, const std::string& title, const std::string& message,
                                            const std::string& _context, bool sound) {
    return SendNotification(++_nextNotificationId, delaySec, title, message, _context, sound);
}

int32_t LocalNotification::SendNotification(int32_t _spNotificationId, int64_t delaySec, const std::string& title,
                                            const std::string& message, const std::string& _context, bool sound) {
    // A plugin failure is logged and goes no further, so the id comes back whether or not the
    // notification was set.
    try {
        Android::Current().CallStatic(kManagerClass, "SetNotification",
                                      SendingArguments(_spNotificationId, delaySec, title, message, _context,
                                                       sound ? 1 : 0, ColorNumber(kNotificationColor)));
    } catch (const Android::Failure& e) {
        host::LogError("SendNotification {}", e.what());
    }
    return _spNotificationId;
}

int32_t LocalNotification::SendRepeatingNotification(int64_t delaySec, int64_t intevalSec, const std::string& title,
                                                     const std::string& message) {
    const int32_t id = ++_nextNotificationId;
    // The sixth argument is the repeat interval in milliseconds, where the one-off send puts its
    // context text: 60 seconds go as 60000. The sound flag and the colour are both 0.
    Android::Current().CallStatic(
        kManagerClass, "SetRepeatingNotification",
        SendingArguments(id, delaySec, title, message, intevalSec * kMillisecondsPerSecond, 0, 0));
    return id;
}

void LocalNotification::CancelNotification(int32_t id) {
    Android::Current().CallStatic(kManagerClass, "CancelPendingNotification", {id});
}

void LocalNotification::ClearNotifications() {
    Android::Current().CallStatic(kManagerClass, "ClearShowingNotifications", {});
}

void LocalNotification::CreateChannel(const std::string& identifier, const std::string& name,
                                      const std::string& description, host::Color32 lightColor, bool enableLights,
                                      std::optional<std::string> soundName, Importance importance, bool vibrate,
                                      std::optional<std::vector<int64_t>> vibrationPattern) {
    // An optional that holds a value is sent as that value, even when it is an empty string; one
    // without a value becomes monostate, which keeps "not given" distinct from "given but empty".
    auto optional = [](auto value) -> Android::Value {
        if (value) {
            return *value;
        }
        return std::monostate{};
    };
    Android::Current().CallStatic(
        kManagerClass, "CreateChannel",
        {identifier, name, description, static_cast<int32_t>(importance), optional(soundName), enableLights ? 1 : 0,
         ColorNumber(lightColor), vibrate ? 1 : 0, optional(vibrationPattern), host::Application::identifier()});
}
