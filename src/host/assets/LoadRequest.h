#pragma once

#include "host/core/Error.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

// A pending asynchronous load. Its callbacks run once, in the frame that completes it; the loaders complete
// requests only from the load queue, so never in the frame in which the load began.
template <typename T>
class LoadRequest {
public:
    using Callback = std::function<void(const LoadRequest&)>;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    const std::shared_ptr<T>& result() const { return result_; }
    // Why the result is empty, when it is for a reason worth telling ("not a bundle", ...).
    const std::string& error() const { return error_; }

    // Runs at completion, or at once when the request is done already. Bind callbacks to their owner.
    void OnDone(Callback callback) {
        if (done_) {
            Guarded("load callback", [&] { callback(*this); });
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

    void Complete(std::shared_ptr<T> result, std::string error = {}) {
        if (done_) {
            return;
        }
        result_ = std::move(result);
        error_ = std::move(error);
        done_ = true;
        auto callbacks = std::exchange(callbacks_, {});
        for (auto& callback : callbacks) {
            Guarded("load callback", [&] { callback(*this); });
        }
    }

private:
    bool done_ = false;
    std::shared_ptr<T> result_;
    std::string error_;
    std::vector<Callback> callbacks_;
};

}  // namespace host
