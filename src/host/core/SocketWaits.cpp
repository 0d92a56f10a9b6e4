#include "host/core/SocketWaits.h"

#include <map>

namespace host {

namespace {

struct Probes {
    std::map<int32_t, SocketWaits::Probe> probes;
    int32_t next = 1;
};

// Never destroyed: a transport held by another static removes its probe while the process exits, after statics
// made later than it (this one among them) are gone.
Probes& All() {
    static auto* probes = new Probes;
    return *probes;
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
