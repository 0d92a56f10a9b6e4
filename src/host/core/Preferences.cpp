#include "host/core/Preferences.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <sqlite3.h>

namespace host {

namespace {

enum class Kind { Int = 0, Float = 1, String = 2 };

std::unique_ptr<Preferences>& Current() {
    static std::unique_ptr<Preferences> store;
    return store;
}

// One prepared statement, finalised on scope exit.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

struct Preferences::Database {
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

Preferences::Preferences(std::filesystem::path path) : path_(std::move(path)) {
    if (!path_.empty()) {
        Open();
    }
}

Preferences::~Preferences() {
    Flush();
}

Preferences& Preferences::Instance() {
    auto& store = Current();
    if (!store) {
        store = std::make_unique<Preferences>();
    }
    return *store;
}

void Preferences::Install(std::unique_ptr<Preferences> store) {
    Current() = std::move(store);
}

void Preferences::Open() {
    files::CreateDirectories(path_.parent_path());
    for (int attempt = 0; attempt < 2; ++attempt) {
        db_ = std::make_unique<Database>();
        const bool opened = sqlite3_open(path_.c_str(), &db_->handle) == SQLITE_OK &&
                            Exec(db_->handle, "PRAGMA journal_mode=WAL") &&
                            Exec(db_->handle,
                                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                                 "value NOT NULL)");
        if (opened) {
            Load();
            return;
        }
        db_.reset();
        const auto aside = files::FreeSibling(path_, ".corrupt");
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::remove(path_.string() + suffix, ec);
        }
        LogError("preference store {} was unreadable; set aside as {}", path_.string(), aside.string());
    }
}

void Preferences::Load() {
    Statement select(db_->handle, "SELECT key, kind, value FROM prefs");
    while (select && sqlite3_step(select.get()) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        switch (static_cast<Kind>(sqlite3_column_int(select.get(), 1))) {
            case Kind::Int:
                values_[key] = static_cast<int32_t>(sqlite3_column_int64(select.get(), 2));
                break;
            case Kind::Float:
                values_[key] = static_cast<float>(sqlite3_column_double(select.get(), 2));
                break;
            case Kind::String:
                values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2)));
                break;
        }
    }
}

std::optional<Preferences::Value> Preferences::Get(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) const {
    auto value = Get(key);
    return value && std::holds_alternative<int32_t>(*value) ? std::get<int32_t>(*value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto value = Get(key);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto value = Get(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : fallback;
}

bool Preferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void Preferences::Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    dirty_.insert(key);
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
    dirty_.insert(key);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool Preferences::Flush() {
    std::lock_guard lock(mutex_);
    if (!db_ || (dirty_.empty() && !clearAll_)) {
        return true;
    }
    sqlite3* db = db_->handle;
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        return false;
    }
    bool ok = !clearAll_ || Exec(db, "DELETE FROM prefs");
    Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& key : dirty_) {
        if (!ok) {
            break;
        }
        auto it = values_.find(key);
        sqlite3_stmt* stmt = it == values_.end() ? remove.get() : upsert.get();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Value& value = it->second;
            sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
            if (auto* i = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int64(stmt, 3, *i);
            } else if (auto* f = std::get_if<float>(&value)) {
                sqlite3_bind_double(stmt, 3, *f);
            } else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_text(stmt, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok || !Exec(db, "COMMIT")) {
        Exec(db, "ROLLBACK");
        LogError("preference store {}: cannot save: {}", path_.string(), sqlite3_errmsg(db));
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace host
