/*
 * Builds the printable form of a message, showing text bodies as they are and other bodies by
 * their implementation-defined C++ type name.
 */
#include "framework/Message.h"

std::string Message::ToString() const {
    std::string body = "null";
    if (const auto* text = std::any_cast<std::string>(&m_body)) {
        body = *text;
    } else if (const auto* chars = std::any_cast<const char*>(&m_body)) {
        body = *chars;
    } else if (m_body.has_value()) {
        body = m_body.type().name();
    }
    return "Notification Name: " + m_name + "\nBody:" + body + "\nType:" + (m_type.empty() ? "null" : m_type);
}
