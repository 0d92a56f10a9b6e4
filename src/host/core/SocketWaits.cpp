#include "host/core/SocketWaits.h"

#include <map>

namespace host {

namespace {

struct Probes {
    std::map<int32_t, SocketWaits::Probe> probes;
    int32_t next = 1;
};

Probes& All() {
    static Probes probes;
    return probes;
}

}  // namespace

int32_t SocketWaits::Add(Probe probe) {
    const int32_t id = All().next++;
    All().probes.emplace(id, std::move(probe));
    return id;
}

void SocketWaits::Remove(int32_t id) {
    All().probes.erase(id);
}

bool SocketWaits::Any() {
    for (const auto& [id, probe] : All().probes) {
        if (probe()) {
            return true;
        }
    }
    return false;
}

}  // namespace host
