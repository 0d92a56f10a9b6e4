#pragma once

#include "framework/Message.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Makes a fresh command for every execution.
using CommandFactory = std::function<std::unique_ptr<ICommand>()>;

template <typename T>
CommandFactory CommandOf() {
    return [] { return std::make_unique<T>(); };
}

class IController {
public:
    virtual ~IController() = default;
    virtual void RegisterCommand(const std::string& name, CommandFactory command) = 0;
    virtual void RegisterViewCommand(IView* view, const std::vector<std::string>& names) = 0;
    virtual void ExecuteCommand(const IMessage& message) = 0;
    virtual void RemoveCommand(const std::string& name) = 0;
    virtual void RemoveViewCommand(IView* view, const std::vector<std::string>& names) = 0;
    virtual bool HasCommand(const std::string& name) = 0;
};

// The one controller of the process: message names to commands, and views subscribed to names, under one lock.
// Commands and views run outside the lock, so they may send further messages, subscribe or go away.
class Controller : public IController {
public:
    static Controller& Instance();

    void RegisterCommand(const std::string& name, CommandFactory command) override;
    void RegisterViewCommand(IView* view, const std::vector<std::string>& names) override;
    void ExecuteCommand(const IMessage& message) override;
    void RemoveCommand(const std::string& name) override;
    void RemoveViewCommand(IView* view, const std::vector<std::string>& names) override;
    bool HasCommand(const std::string& name) override;
    // The subscribed names of a view (empty when it is not subscribed).
    std::vector<std::string> ViewNames(IView* view);
    bool IsSubscribed(IView* view);

private:
    Controller() = default;
    std::mutex m_syncRoot;
    std::vector<std::pair<std::string, CommandFactory>> m_commandMap;
    // Views by their anchors: a destroyed view reads as null and hears nothing more.
    std::vector<std::pair<std::shared_ptr<IView*>, std::vector<std::string>>> m_viewCmdMap;
    void PruneGoneViews();
};
