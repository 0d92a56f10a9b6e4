#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace host {

// The key-value preference store. Reads come from memory and any thread may call; the changes of a frame
// reach the SQLite file in one transaction at `Flush`, so a killed process leaves the file old or new, whole.
class Preferences {
public:
    using Value = std::variant<int32_t, float, std::string>;

    // An empty path keeps everything in memory. A file that is not a readable store is set aside under another
    // name (never deleted) and a fresh store begins. A store that the disk will not let us write (full, read-only)
    // is read as it stands and left alone: changes then live in memory only.
    explicit Preferences(std::filesystem::path path = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The process-wide store the game uses; `Install` replaces it (at boot, or in tests).
    static Preferences& Instance();
    static void Install(std::unique_ptr<Preferences> store);

    int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    std::optional<Value> Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes in one transaction; answers false (and keeps them pending) when the disk refuses.
    bool Flush();
    // False while changes cannot reach the disk: the last flush failed, or the store could not be opened for it.
    bool saving() const {
        std::lock_guard lock(mutex_);
        return !failing_;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    struct Database;

    void Set(const std::string& key, Value value);
    void Open();
    void OpenForReading(const std::string& reason);
    bool Load();

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
    bool failing_ = false;
    std::unique_ptr<Database> db_;
};

}  // namespace host
