#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace pack {

// A source the packer refuses; the message names the file and what is wrong with it.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw PackError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pack
