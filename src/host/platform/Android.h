#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace host {

// The bridge to the Android side: static methods of named classes with typed arguments, and the few questions
// asked of the current activity. A failing call throws `Android::Failure`. This host has no Android: the desktop
// backend answers from the desktop where it can (mail, vibration, display metrics) and fails every other call.
class Android {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Stands for the current activity in an argument list.
    struct Activity {
        bool operator==(const Activity&) const = default;
    };
    using Value =
        std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<int64_t>, Activity>;
    using Arguments = std::vector<Value>;
    struct DisplayMetrics {
        float xdpi = 0;
        float ydpi = 0;
    };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual Value CallStatic(const std::string& className, const std::string& method,
                                 const Arguments& arguments) = 0;
        // Starts an "android.content.Intent" whose action is the static string field `actionField` of
        // "android.provider.Settings"; when `packageExtraField` is given, the intent also carries the extra named
        // by that field of the same class, holding the activity's "getPackageName".
        virtual void OpenSettings(const std::string& actionField, const std::string& packageExtraField) = 0;
        // "areNotificationsEnabled" of "androidx.core.app.NotificationManagerCompat" "from" the activity.
        virtual bool AreNotificationsEnabled() = 0;
        // Whether the activity's "getPackageManager" has a "getLaunchIntentForPackage" for the package.
        virtual bool HasLaunchIntent(const std::string& packageName) = 0;
        // Starts that launch intent with the activity's "startActivity".
        virtual void StartLaunchIntent(const std::string& packageName) = 0;
        // An "android.util.DisplayMetrics" filled through the activity's "getWindowManager",
        // "getDefaultDisplay" and "getMetrics".
        virtual DisplayMetrics Metrics() = 0;
    };

    static Backend& Current();
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);
};

}  // namespace host
