#pragma once

#include "host/platform/Device.h"

#include <string>
#include <vector>

namespace vossel::testing {

// Records the addresses the device is asked to open.
class RecordingDevice : public host::Device::Backend {
public:
    explicit RecordingDevice(std::vector<std::string>& opened) : opened_(opened) {}
    void Vibrate(int64_t) override {}
    void OpenUrl(const std::string& url) override { opened_.push_back(url); }

private:
    std::vector<std::string>& opened_;
};

}  // namespace vossel::testing
