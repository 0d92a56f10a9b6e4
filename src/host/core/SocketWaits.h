#pragma once

#include <cstdint>
#include <functional>

namespace host {

// Whether the process waits on a real socket: an HTTP request on the network, a game-server connection. A stepped
// clock (the test driver's) slows to real time meanwhile, so that game time cannot outrun the other side. Places
// that own sockets add a probe for as long as they live. Main thread only; probes must be cheap and thread-safe.
class SocketWaits {
public:
    using Probe = std::function<bool()>;
    static int32_t Add(Probe probe);
    static void Remove(int32_t id);
    static bool Any();
};

}  // namespace host
