#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace host {
class Component;
}

namespace Vossel {

// What the content verification needs of the network layer; the app wires it and tests fake it.
struct ContentLinks {
    // One GET with its tries and time-out, polled once a frame.
    class Download {
    public:
        virtual ~Download() = default;
        // True until the download has finished, its retries included.
        virtual bool isDownloading() const = 0;
        // Empty on success, else the last try's error text.
        virtual std::optional<std::string> error() const = 0;
        virtual std::string body() const = 0;
        // The size of the received body; 0 until it has arrived.
        virtual float bytesDownloaded() const = 0;
    };

    // Starts a GET at once, run by the given component, with the expected size.
    std::function<std::shared_ptr<Download>(const std::string& url, host::Component* behaviour, int32_t size)> download;
    // Tells the verification scheduler that a key's job ended, or that its list was stored.
    std::function<void(const std::string& key, bool success)> finishVerify;
    std::function<void(const std::string& key)> storeMd5File;
};

}  // namespace Vossel
