/*
 * Declares the static notification calls, which share one id counter and one plugin class name.
 */
#pragma once

#include "host/render/UIVertex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Local notifications through the application's notification plugin: one-off and repeating notifications, cancel,
// clear and channels. Ids handed out count up from 1.
class LocalNotification {
public:
    // The numbers are sent to the plugin as they stand and match Android's own channel importance
    // levels, so they must not be renumbered.
    enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4, Max = 5 };

    static int32_t SendNotification(int64_t delaySec, const std::string& title, const std::string& message,
                                    const std::string& _context, bool sound = false);
    // The extra leading number tells this overload from the one above. The id is used and returned
    // as given, and the counter does not move.
    static int32_t SendNotification(int32_t _spNotificationId, int64_t delaySec, const std::string& title,
                                    const std::string& message, const std::string& _context, bool sound = false);
    // Delay and interval are both in seconds.
    static int32_t SendRepeatingNotification(int64_t delaySec, int64_t intevalSec, const std::string& title,
                                             const std::string& message);
    static void CancelNotification(int32_t id);
    static void ClearNotifications();
    static void CreateChannel(const std::string& identifier, const std::string& name, const std::string& description,
                              host::Color32 lightColor, bool enableLights = true,
                              std::optional<std::string> soundName = std::nullopt,
                              Importance importance = Importance::Default, bool vibrate = true,
                              std::optional<std::vector<int64_t>> vibrationPattern = std::nullopt);

    // The plugin's manager class, a build setting of the plugin.
    static constexpr const char* kManagerClass = "plugin.notification.NotificationManager";
    // The last id handed out, raised before use. It lives in memory only, so a new process starts
    // again at 1.
    static inline int32_t _nextNotificationId = 0;
};
