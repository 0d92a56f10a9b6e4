#pragma once

#include <any>
#include <memory>
#include <string>

class IMessage {
public:
    virtual ~IMessage() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::any& Body() const = 0;
    virtual void SetBody(std::any body) = 0;
    virtual const std::string& Type() const = 0;
    virtual void SetType(std::string type) = 0;
    virtual std::string ToString() const = 0;
};

// A command or view message: a name, an optional body and an optional type.
class Message : public IMessage {
public:
    explicit Message(std::string name, std::any body = {}, std::string type = {})
        : m_name(std::move(name)), m_type(std::move(type)), m_body(std::move(body)) {}

    const std::string& Name() const override { return m_name; }
    const std::any& Body() const override { return m_body; }
    void SetBody(std::any body) override { m_body = std::move(body); }
    const std::string& Type() const override { return m_type; }
    void SetType(std::string type) override { m_type = std::move(type); }
    std::string ToString() const override;

private:
    std::string m_name;
    std::string m_type;
    std::any m_body;
};

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const IMessage& message) = 0;
};

class IView {
public:
    IView() = default;
    IView(const IView&) {}  // a copy is another view, with its own anchor
    IView& operator=(const IView&) { return *this; }
    virtual ~IView() { *anchor_ = nullptr; }
    virtual void OnMessage(const IMessage& message) = 0;

    // Shared with the controller's subscriptions, which read the view as gone once it is destroyed.
    const std::shared_ptr<IView*>& viewAnchor() const { return anchor_; }

private:
    std::shared_ptr<IView*> anchor_ = std::make_shared<IView*>(this);
};

// The base command: does nothing.
class ControllerCommand : public ICommand {
public:
    void Execute(const IMessage&) override {}
};
