#pragma once

#include <cstddef>
#include <functional>

namespace host {

// Defers loading work, and an asset's tidying after a load, to a later frame: what is posted in one frame runs at the
// start of the next (the world's input phase), so asynchronous loads and shipped-file reads never complete in the frame
// that began them. Work posted while the queue runs waits for the frame after. A world reset drops whatever is pending.
class LoadQueue {
public:
    static void Post(std::function<void()> work);
    static size_t pending();
};

}  // namespace host
