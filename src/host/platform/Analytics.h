#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

// The analytics service: named events with named text, number or whole-number parameters. The desktop has no analytics
// service and drops the events; tests install a fake that records them.
class Analytics {
public:
    using Value = std::variant<std::string, double, int64_t>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    class Backend {
    public:
        virtual ~Backend() = default;
        // May throw `std::runtime_error` when the service refuses the event.
        virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    };

    static void LogEvent(const std::string& name, const Parameters& parameters) {
        Current().LogEvent(name, parameters);
    }
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);

private:
    static Backend& Current();
};

}  // namespace host
