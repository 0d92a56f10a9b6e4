#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host::gameserver {

class TypedObject;
class TypedValue;
using TypedArray = std::vector<TypedValue>;

// A byte array, told apart from text.
struct Bytes {
    std::string data;
    bool operator==(const Bytes&) const = default;
};

// One value of a typed object: what the game server and the client exchange.
class TypedValue {
public:
    using Storage = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, Bytes,
                                 std::shared_ptr<const TypedObject>, std::shared_ptr<const TypedArray>>;

    TypedValue() = default;
    TypedValue(bool value) : storage_(value) {}
    TypedValue(int32_t value) : storage_(value) {}
    TypedValue(int64_t value) : storage_(value) {}
    TypedValue(double value) : storage_(value) {}
    TypedValue(std::string text) : storage_(std::move(text)) {}
    TypedValue(const char* text) : storage_(std::string(text)) {}
    TypedValue(Bytes bytes) : storage_(std::move(bytes)) {}
    TypedValue(TypedObject object);
    TypedValue(TypedArray array);

    const Storage& storage() const { return storage_; }
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }
    const TypedObject* AsObject() const;
    const TypedArray* AsArray() const;

    bool operator==(const TypedValue& other) const;

private:
    Storage storage_;
};

// Named values in insertion order; setting a name again replaces its value in place.
class TypedObject {
public:
    void Set(std::string key, TypedValue value);
    // Adds an entry without looking for the key: for a reader that has already refused repeated keys.
    void Append(std::string key, TypedValue value) { entries_.emplace_back(std::move(key), std::move(value)); }
    const TypedValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // 0 when the key is absent or holds no 32-bit integer.
    int32_t GetInt(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    // Text, or nothing.
    std::optional<std::string> GetText(std::string_view key) const;
    std::optional<std::string> GetBytes(std::string_view key) const;
    const TypedObject* GetObject(std::string_view key) const;
    const TypedArray* GetArray(std::string_view key) const;

    const std::vector<std::pair<std::string, TypedValue>>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool operator==(const TypedObject&) const = default;

private:
    std::vector<std::pair<std::string, TypedValue>> entries_;
};

}  // namespace host::gameserver
