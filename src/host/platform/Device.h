#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {

// What the client asks of the device beyond the screen: vibration and opening addresses. The desktop has no
// vibrator and opens addresses with the desktop's opener, never through a shell; tests install a fake.
class Device {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Vibrate(int64_t milliseconds) = 0;
        virtual void OpenUrl(const std::string& url) = 0;
    };

    static void Vibrate(int64_t milliseconds) { Current().Vibrate(milliseconds); }
    // Only web and mail addresses are opened; anything else is refused with an error line.
    static void OpenUrl(const std::string& url) { Current().OpenUrl(url); }

    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);

private:
    static Backend& Current();
};

}  // namespace host
