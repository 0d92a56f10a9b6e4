/*
 * Implements the value tree that requests and events are made of. A TypedValue holds a scalar,
 * text, bytes or a shared pointer to a constant nested object or array, so copying a value shares
 * its nested parts. A TypedObject is a flat list searched from the front, and its typed getters go
 * through Find, then ask for exactly one type.
 */
#include "host/gameserver/TypedObject.h"

namespace host::gameserver {

// Defined here because TypedObject is still incomplete where TypedValue declares its constructors.
TypedValue::TypedValue(TypedObject object) : storage_(std::make_shared<const TypedObject>(std::move(object))) {}

TypedValue::TypedValue(TypedArray array) : storage_(std::make_shared<const TypedArray>(std::move(array))) {}

const TypedObject* TypedValue::AsObject() const {
    const auto* object = std::get_if<std::shared_ptr<const TypedObject>>(&storage_);
    return object ? object->get() : nullptr;
}

const TypedArray* TypedValue::AsArray() const {
    const auto* array = std::get_if<std::shared_ptr<const TypedArray>>(&storage_);
    return array ? array->get() : nullptr;
}

bool TypedValue::operator==(const TypedValue& other) const {
    // Values of different types are never equal, so an int32_t 5 differs from an int64_t 5. Past
    // this check, both sides hold the same alternative.
    if (storage_.index() != other.storage_.index()) {
        return false;
    }
    // Nested parts are compared by content. The comparison of storage_ at the end would only
    // compare the shared pointers, and equal trees built separately would differ.
    if (const auto* object = AsObject()) {
        return *object == *other.AsObject();
    }
    if (const auto* array = AsArray()) {
        return *array == *other.AsArray();
    }
    return storage_ == other.storage_;
}

void TypedObject::Set(std::string key, TypedValue value) {
    for (auto& [name, existing] : entries_) {
        if (name == key) {
            existing = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into entries_, so adding an entry later can leave it dangling.
const TypedValue* TypedObject::Find(std::string_view key) const {
    for (const auto& [name, value] : entries_) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

int32_t TypedObject::GetInt(std::string_view key) const {
    const TypedValue* value = Find(key);
    // No conversion takes place: a key holding the int64_t 7 reads as 0 here.
    const int32_t* number = value ? value->As<int32_t>() : nullptr;
    return number ? *number : 0;
}

std::optional<bool> TypedObject::GetBool(std::string_view key) const {
    const TypedValue* value = Find(key);
    const bool* flag = value ? value->As<bool>() : nullptr;
    return flag ? std::optional<bool>(*flag) : std::nullopt;
}

std::optional<std::string> TypedObject::GetText(std::string_view key) const {
    const TypedValue* value = Find(key);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string> TypedObject::GetBytes(std::string_view key) const {
    const TypedValue* value = Find(key);
    const Bytes* bytes = value ? value->As<Bytes>() : nullptr;
    return bytes ? std::optional<std::string>(bytes->data) : std::nullopt;
}

const TypedObject* TypedObject::GetObject(std::string_view key) const {
    const TypedValue* value = Find(key);
    return value ? value->AsObject() : nullptr;
}

const TypedArray* TypedObject::GetArray(std::string_view key) const {
    const TypedValue* value = Find(key);
    return value ? value->AsArray() : nullptr;
}

}  // namespace host::gameserver
