/*
 * Routes a message by its name: a registered command handles it, and only without one do the
 * subscribed views hear it. One mutex guards both tables. ExecuteCommand copies what it needs
 * under that lock and calls out after releasing it, since the mutex is not recursive and a command
 * may register or send again. Views are held through shared anchors, so an entry can outlive its
 * view.
 */
#include "framework/Controller.h"

#include <algorithm>

Controller& Controller::Instance() {
    static Controller controller;  // thread-safe creation
    return controller;
}

void Controller::RegisterCommand(const std::string& name, CommandFactory command) {
    std::lock_guard lock(m_syncRoot);
    // The search keeps names unique: registering a name again replaces its factory in place, so
    // the last registration wins.
    for (auto& [key, factory] : m_commandMap) {
        if (key == name) {
            factory = std::move(command);
            return;
        }
    }
    m_commandMap.emplace_back(name, std::move(command));
}

// Expects the caller to hold m_syncRoot; locking it here as well would deadlock.
void Controller::PruneGoneViews() {
    std::erase_if(m_viewCmdMap, [](const auto& entry) { return *entry.first == nullptr; });
}

void Controller::RegisterViewCommand(IView* view, const std::vector<std::string>& names) {
    std::lock_guard lock(m_syncRoot);
    PruneGoneViews();
    for (auto& [subscribed, list] : m_viewCmdMap) {
        if (*subscribed == view) {
            for (const auto& name : names) {
                // Merges without duplicates: a list of A, B registered again with B, C becomes A,
                // B, C.
                if (std::find(list.begin(), list.end(), name) == list.end()) {
                    list.push_back(name);
                }
            }
            return;
        }
    }
    m_viewCmdMap.emplace_back(view->viewAnchor(), names);
}

void Controller::ExecuteCommand(const IMessage& message) {
    CommandFactory command;
    std::vector<std::shared_ptr<IView*>> views;
    {
        std::lock_guard lock(m_syncRoot);
        for (const auto& [key, factory] : m_commandMap) {
            if (key == message.Name()) {
                command = factory;
            }
        }
        // An empty factory counts as no command here, so the message then goes to the views.
        if (!command) {
            PruneGoneViews();
            for (const auto& [view, list] : m_viewCmdMap) {
                if (std::find(list.begin(), list.end(), message.Name()) != list.end()) {
                    // Copying the shared anchor keeps it readable after the lock is released, even
                    // if the view is destroyed or its entry pruned meanwhile.
                    views.push_back(view);
                }
            }
        }
    }
    if (command) {
        if (auto instance = command()) {
            instance->Execute(message);
        }
    }
    // A view that an earlier one destroyed is skipped.
    for (const auto& anchor : views) {
        if (IView* view = *anchor) {
            view->OnMessage(message);
        }
    }
}

void Controller::RemoveCommand(const std::string& name) {
    std::lock_guard lock(m_syncRoot);
    std::erase_if(m_commandMap, [&](const auto& entry) { return entry.first == name; });
}

void Controller::RemoveViewCommand(IView* view, const std::vector<std::string>& names) {
    std::lock_guard lock(m_syncRoot);
    for (auto& [subscribed, list] : m_viewCmdMap) {
        if (*subscribed == view) {
            for (const auto& name : names) {
                if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) {
                    // Only the name goes; the view's entry stays even with an empty list, so
                    // IsSubscribed still finds it.
                    list.erase(it);
                }
            }
        }
    }
}

bool Controller::HasCommand(const std::string& name) {
    std::lock_guard lock(m_syncRoot);
    return std::any_of(m_commandMap.begin(), m_commandMap.end(), [&](const auto& e) { return e.first == name; });
}

std::vector<std::string> Controller::ViewNames(IView* view) {
    std::lock_guard lock(m_syncRoot);
    for (const auto& [subscribed, list] : m_viewCmdMap) {
        if (*subscribed == view) {
            return list;
        }
    }
    return {};
}

bool Controller::IsSubscribed(IView* view) {
    std::lock_guard lock(m_syncRoot);
    return std::any_of(m_viewCmdMap.begin(), m_viewCmdMap.end(), [&](const auto& e) { return *e.first == view; });
}
