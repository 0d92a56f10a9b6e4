#pragma once

#include "host/core/Error.h"
#include "host/graph/Object.h"
#include "host/script/Function.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace host {

// An event with listeners: native callbacks and script functions, called in the order they were added. Copies
// share one listener list, so a script that reads `button.onClick` and adds a listener adds it to the button.
// Listeners added while the event runs are called from the next Invoke on; removed ones are skipped at once.
// Each listener runs inside a guard: one that throws is logged and the others still run.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Answers an id for RemoveListener. Bind the callback to its owner (host::Bind) when it may outlive it.
    int32_t AddListener(Listener listener) { return Add(std::move(listener), {}); }
    int32_t AddListener(script::Function function) {
        script::Function call = function;
        return Add([call](Args... args) { call.Call(args...); }, std::move(function));
    }
    // A listener bound to its owner: skipped once the owner is destroyed.
    template <typename Owner, typename Fn>
    int32_t AddListener(Owner* owner, Fn fn) {
        return AddListener(Listener(Bind(owner, std::move(fn))));
    }

    void RemoveListener(int32_t id) {
        Prune([id](const Entry& e) { return e.id == id; });
    }
    void RemoveListener(const script::Function& function) {
        Prune([&function](const Entry& e) { return e.script && e.script == function; });
    }
    void RemoveAllListeners() {
        Prune([](const Entry&) { return true; });
    }
    int32_t listenerCount() const { return static_cast<int32_t>(list_->entries.size()); }

    void Invoke(Args... args) const {
        const auto entries = list_->entries;  // listeners may change the list
        for (const auto& entry : entries) {
            if (!entry->removed) {
                Guarded("event listener", [&] { entry->listener(args...); });
            }
        }
    }

private:
    struct Entry {
        int32_t id = 0;
        Listener listener;
        script::Function script;
        bool removed = false;
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
        int32_t nextId = 1;
    };

    int32_t Add(Listener listener, script::Function script) {
        auto entry = std::make_shared<Entry>();
        entry->id = list_->nextId++;
        entry->listener = std::move(listener);
        entry->script = std::move(script);
        list_->entries.push_back(entry);
        return entry->id;
    }
    template <typename Match>
    void Prune(Match match) {
        auto& entries = list_->entries;
        for (auto it = entries.begin(); it != entries.end();) {
            if (match(**it)) {
                (*it)->removed = true;
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace host
