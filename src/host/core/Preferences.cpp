/*
 * Keeps key-value pairs in a map in memory and carries changes to an SQLite table when asked.
 * Opening loads the table into `values_`; after that the getters read the map, and the setters
 * change it and note the key in `dirty_`. `Flush`, which the destructor also calls, turns these
 * notes into one transaction and forgets them once it commits. One mutex guards the map, the notes
 * and the flags between threads. A null `db_` means there is no file to write to, and changes then
 * stay in memory.
 */
#include "host/core/Preferences.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace host {

namespace {

// The numbers are stored in the `kind` column and must match the order of types in `Value`:
// `Flush` writes `value.index()` and `Load` reads it back as a `Kind`. Reordering either one would
// misread existing files.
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

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NOT NULL)";

int ExecCode(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool Exec(sqlite3* db, const char* sql) {
    return ExecCode(db, sql) == SQLITE_OK;
}

// Only a file that is no store, or a damaged one, is set aside; any other failure is the disk's.
bool IsDamaged(int code) {
    // SQLite keeps the primary code in the low byte of an extended one: SQLITE_CORRUPT_VTAB is
    // 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The path as the file part of a URI: the characters that would end or escape it are percent-encoded.
std::string UriPath(const std::filesystem::path& path) {
    // For example `a#1.db` becomes `a%231.db`; left bare, the `#` would end the file name and
    // SQLite would open `a`.
    std::string out;
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Owns the connection. SQLite wants a handle closed even when opening it failed, and refuses to
// close one with statements still alive, so a `Statement` must be gone before this is.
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
    // The replaced store is destroyed here, which flushes it, and references taken from `Instance`
    // earlier dangle. Installing null makes the next `Instance` create an in-memory store.
    Current() = std::move(store);
}

void Preferences::Open() {
    files::CreateDirectories(path_.parent_path());
    // The second round is for a fresh file, after the first has moved a damaged one away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        db_ = std::make_unique<Database>();
        int code = sqlite3_open_v2(path_.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code == SQLITE_OK) {
            // SQLite reads the file lazily, so a file that is no database usually passes the open
            // and is found out here.
            code = ExecCode(db_->handle, "PRAGMA journal_mode=WAL");
        }
        if (code == SQLITE_OK) {
            code = ExecCode(db_->handle, kCreateTable);
        }
        if (code == SQLITE_OK && sqlite3_db_readonly(db_->handle, "main") == 1) {
            code = SQLITE_READONLY;  // opened, but only for reading: the file or its folder is write-protected
        }
        if (code == SQLITE_OK) {
            Load();
            return;
        }
        const std::string reason = sqlite3_errstr(code);
        db_.reset();
        if (!IsDamaged(code)) {
            // A full or read-only disk, or one that refuses the file: the store is kept as it is.
            OpenForReading(reason);
            return;
        }
        const auto aside = files::FreeSibling(path_, ".corrupt");
        std::error_code ec;
        if (files::IsFile(path_)) {
            std::filesystem::rename(path_, aside, ec);
        } else {
            ec = std::make_error_code(std::errc::not_supported);  // a device or a folder is not ours to move
        }
        if (ec) {
            failing_ = true;
            LogError("preference store {} is unreadable and cannot be set aside ({}); changes are kept in memory only",
                     path_.string(), ec.message());
            return;
        }
        // These side files belong to the file just moved; a stale log must not meet the new
        // database of the same name.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::remove(path_.string() + suffix, ec);
        }
        LogError("preference store {} was unreadable; set aside as {}", path_.string(), aside.string());
    }
}

void Preferences::OpenForReading(const std::string& reason) {
    failing_ = true;
    LogError("preference store {} cannot be written ({}); changes are kept in memory only", path_.string(), reason);
    if (!files::Exists(path_)) {
        return;
    }
    // A store with a write-ahead log needs its shared-memory file to be read; where that cannot be made, the
    // main file alone is read as it was last checkpointed.
    const std::string uris[] = {"file:" + UriPath(path_), "file:" + UriPath(path_) + "?immutable=1"};
    for (const auto& uri : uris) {
        db_ = std::make_unique<Database>();
        if (sqlite3_open_v2(uri.c_str(), &db_->handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            Load()) {
            break;
        }
        // A read that broke off may have left some rows; the next try starts from an empty map.
        values_.clear();
    }
    // With `db_` null, `Flush` keeps changes in memory and answers false, and `failing_` stays set
    // for the life of the store.
    db_.reset();
}

bool Preferences::Load() {
    Statement select(db_->handle, "SELECT key, kind, value FROM prefs");
    // Stays an error if the statement could not be prepared, so the answer is true only when the
    // rows were read to the end.
    int code = SQLITE_ERROR;
    while (select && (code = sqlite3_step(select.get())) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        // A kind outside 0 to 2 matches no case, and the row is left out of the map.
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
    return code == SQLITE_DONE;
}

std::optional<Preferences::Value> Preferences::Get(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The stored type must match; nothing is converted. After `SetInt("volume", 1)`,
// `GetFloat("volume", 0.5f)` answers 0.5.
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
    // The key stays noted though it is gone from the map: that pairing is how `Flush` knows to
    // delete its row.
    dirty_.insert(key);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // Emptying the table covers the earlier changes; keys set after this are noted anew and
    // written after the delete.
    dirty_.clear();
    clearAll_ = true;
}

bool Preferences::Flush() {
    std::lock_guard lock(mutex_);
    if (dirty_.empty() && !clearAll_) {
        return true;
    }
    if (!db_) {
        return path_.empty();  // a store that could not be opened for writing keeps its changes in memory
    }
    sqlite3* db = db_->handle;
    // Takes the write lock at once, so a busy database refuses here and not halfway through.
    bool ok = Exec(db, "BEGIN IMMEDIATE");
    ok = ok && (!clearAll_ || Exec(db, "DELETE FROM prefs"));
    Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& key : dirty_) {
        if (!ok) {
            break;
        }
        auto it = values_.find(key);
        sqlite3_stmt* stmt = it == values_.end() ? remove.get() : upsert.get();
        // A statement must be reset before it can be bound and stepped again for the next key.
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
        // Said once while the disk keeps refusing, not every frame; the changes stay pending.
        if (!failing_) {
            LogError("preference store {}: cannot save: {}", path_.string(), sqlite3_errmsg(db));
        }
        // Comes after `sqlite3_errmsg`, whose text the next call on the connection would replace.
        Exec(db, "ROLLBACK");
        failing_ = true;
        return false;
    }
    if (failing_) {
        LogInfo("preference store {}: saving again", path_.string());
    }
    failing_ = false;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace host
