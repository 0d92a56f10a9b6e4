#pragma once

#include <cstdint>
#include <string>

namespace host {

// How the device reaches the internet.
enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

// Where the application keeps its files, what it is called and which version it is, and the device it runs on.
// The boot sets these from its options before any worker thread starts; tests point them at a temporary folder.
// Any thread may read them.
class Application {
public:
    // The writable folder that survives restarts (the "--data" folder; by default the XDG data folder).
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The read-only folder of the files shipped with the application.
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // The application's version text ("1.2.5") and product name.
    static std::string version();
    static void SetVersion(std::string version);
    static std::string productName();
    // The application's package name, as the notification and sharing services address it.
    static std::string identifier();

    // "Android" on the devices the client was made for; this host reports the same so the client takes its
    // Android branches.
    static std::string platformName();
    static std::string deviceModel();
    static std::string operatingSystem();
    // The processor's description ("model name" of the system's processor list), else the machine type.
    static std::string processorType();

    // A stable identifier of this installation: made once, kept in the data folder.
    static std::string deviceUniqueIdentifier();

    static NetworkReachability internetReachability();

    // Asks the main loop to end as a closed window does; the loop reads `quitRequested` once a frame.
    static void Quit();
    static bool quitRequested();
};

}  // namespace host
