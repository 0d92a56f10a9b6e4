#pragma once

#include "host/core/DateTime.h"
#include "host/core/Math.h"
#include "host/core/Preferences.h"

#include <cstdint>
#include <optional>
#include <string>

namespace minigame_6 {

// The puzzle's conventions over the host preferences: a flag is an int, 1 for true; a date-time is stored as
// its general text, and a text that does not parse reads as absent.
class StoredValues {
public:
    StoredValues() = delete;

    static int32_t Int(const std::string& key, int32_t fallback = 0) { return Store().GetInt(key, fallback); }
    static void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
    static void AddInt(const std::string& key, int32_t change) { SetInt(key, host::WrapAdd(Int(key), change)); }
    static bool Flag(const std::string& key) { return Int(key) == 1; }
    static void SetFlag(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    static std::string Text(const std::string& key, const std::string& fallback = {}) {
        return Store().GetString(key, fallback);
    }
    static void SetText(const std::string& key, const std::string& value) { Store().SetString(key, value); }

    static std::optional<host::DateTime> Date(const std::string& key) {
        return Store().HasKey(key) ? host::DateTime::ParseGeneral(Text(key)) : std::nullopt;
    }
    static void SetDate(const std::string& key, const host::DateTime& value) { SetText(key, value.ToGeneralString()); }

private:
    static host::Preferences& Store() { return host::Preferences::Instance(); }
};

}  // namespace minigame_6
