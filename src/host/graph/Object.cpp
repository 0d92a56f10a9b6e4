/*
 * Gives each object its id, its shared anchor and a place in the live count, and words the error
 * raised when a handle's object is gone.
 */
#include "host/graph/Object.h"

#include "host/core/Error.h"

#include <cxxabi.h>
#include <atomic>

namespace host {

namespace {
std::atomic<int32_t> g_nextId{1};
std::atomic<int32_t> g_live{0};
}  // namespace

Object::Object() : id_(g_nextId++), anchor_(std::make_shared<ObjectAnchor>()) {
    anchor_->object = this;
    ++g_live;
}

Object::~Object() {
    anchor_->object = nullptr;
    --g_live;
}

int32_t Object::LiveCount() {
    return g_live;
}

void ThrowDestroyed(const char* typeName) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeName, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeName;
    // __cxa_demangle allocates its result with malloc, so it is freed here; null is accepted.
    std::free(demangled);
    Fail("the {} has been destroyed or was never set", name);
}

}  // namespace host
