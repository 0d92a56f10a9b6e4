/*
 * Picks a JSON conversion at compile time from a field's type. FieldTraits supplies Load for each
 * supported type, and Remap for those that can hold references; vectors and records pass both on
 * to their elements and members. One Fields function per record serves both passes, as
 * RecordFields loads when it has JSON and remaps when it has a RemapContext. Object references
 * resolve in callbacks given to LoadContext, so a loaded field must stay at its address until they
 * have run.
 */
#pragma once

// Reading saved fields from template data, and remapping references when an object tree is cloned.

#include "host/core/Math.h"
#include "host/graph/Asset.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/Object.h"
#include "host/graph/Template.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace host::script {

using json = nlohmann::json;

Color ParseColor(const json& value);
glm::vec4 ParseVector(const json& value, int size);

// Only declared, so a field of an unsupported type fails to compile. The second parameter gives
// specializations a place for enable_if conditions.
template <typename T, typename = void>
struct FieldTraits;

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    static constexpr bool kHasReferences = false;
    static void Load(T& out, const json& value, LoadContext&) {
        if constexpr (std::is_same_v<T, bool>) {
            out = value.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(value.get<int64_t>());
        } else {
            out = value.get<T>();
        }
    }
};

template <>
struct FieldTraits<std::string> {
    static constexpr bool kHasReferences = false;
    static void Load(std::string& out, const json& value, LoadContext&) { out = value.get<std::string>(); }
};

template <>
struct FieldTraits<Color> {
    static constexpr bool kHasReferences = false;
    static void Load(Color& out, const json& value, LoadContext&) { out = ParseColor(value); }
};

// [x, y, width, height]
template <>
struct FieldTraits<Rect> {
    static constexpr bool kHasReferences = false;
    static void Load(Rect& out, const json& value, LoadContext&) {
        const glm::vec4 v = ParseVector(value, 4);
        out = Rect{v.x, v.y, v.z, v.w};
    }
};

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
    static constexpr bool kHasReferences = false;
    static void Load(glm::vec<N, float, glm::defaultp>& out, const json& value, LoadContext&) {
        const glm::vec4 v = ParseVector(value, N);
        for (int i = 0; i < N; ++i) {
            out[i] = v[i];
        }
    }
};

// Integer vectors, as tile coordinates and footprints are written: [x, y], [x, y, z], [x, y, z, w].
template <int N>
struct FieldTraits<glm::vec<N, int32_t, glm::defaultp>> {
    static constexpr bool kHasReferences = false;
    static void Load(glm::vec<N, int32_t, glm::defaultp>& out, const json& value, LoadContext&) {
        const glm::vec4 v = ParseVector(value, N);
        for (int i = 0; i < N; ++i) {
            // Rounds to the nearest integer, halves away from zero, where a plain cast would turn
            // 2.9999 into 2.
            out[i] = static_cast<int32_t>(std::lround(v[i]));
        }
    }
};

// [x, y, z] Euler degrees, or [x, y, z, w].
template <>
struct FieldTraits<glm::quat> {
    static constexpr bool kHasReferences = false;
    static void Load(glm::quat& out, const json& value, LoadContext&) {
        // The JSON puts w last but the constructor takes it first, hence the order: [0, 0, 0, 1]
        // is no rotation.
        if (value.size() == 4) {
            out = glm::quat(value[3].get<float>(), value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
        } else {
            const glm::vec4 e = ParseVector(value, 3);
            out = glm::quat(glm::radians(glm::vec3(e)));
        }
    }
};

// {"ref": "path/below/root", "component": "Image"}; null clears it.
template <typename T>
struct FieldTraits<Ref<T>> {
    static constexpr bool kHasReferences = true;
    static void Load(Ref<T>& out, const json& value, LoadContext& context) {
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        const std::string path = value.at("ref").get<std::string>();
        const std::string component = value.value("component", std::string());
        // The lookup waits, since the named object may not exist yet. The callback keeps copies of
        // the path and component name but only references to out and context, so both must outlive
        // it in place.
        context.Later([&out, path, component, &context] {
            Object* found = context.FindObject(path, component);
            // Casting null gives null, so a missing object and one of the wrong type take the same
            // error branch, which leaves the field as it was.
            T* typed = dynamic_cast<T*>(found);
            if (!typed) {
                context.Error("no " + (component.empty() ? std::string("object") : component) + " at '" + path + "'");
                return;
            }
            out = typed;
        });
    }
    static void Remap(Ref<T>& field, RemapContext& context) {
        // When Find returns null the field keeps its target, so only references to copied objects
        // change.
        if (Object* copy = context.Find(field.get())) {
            field = dynamic_cast<T*>(copy);
        }
    }
};

// {"asset": "art/block_red"} or just "art/block_red".
template <typename T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static constexpr bool kHasReferences = false;
    static void Load(std::shared_ptr<T>& out, const json& value, LoadContext& context) {
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        const std::string name = value.is_string() ? value.get<std::string>() : value.at("asset").get<std::string>();
        // Assets are looked up at once, not deferred. A null result and an asset of another type
        // both leave the field null, replacing its earlier value, and report an error.
        out = std::dynamic_pointer_cast<T>(AssetLookup::Find(typeid(T), name));
        if (!out) {
            context.Error("no asset '" + name + "'");
        }
    }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static constexpr bool kHasReferences = FieldTraits<T>::kHasReferences;
    static void Load(std::vector<T>& out, const json& value, LoadContext& context) {
        // Sized first, so that deferred references keep stable element addresses.
        out.clear();
        // Elements start from their defaults, so nothing of the old content survives; a JSON null
        // has size 0 and empties the list.
        out.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            FieldTraits<T>::Load(out[i], value[i], context);
        }
    }
    static void Remap(std::vector<T>& field, RemapContext& context) {
        if constexpr (kHasReferences) {
            for (auto& item : field) {
                FieldTraits<T>::Remap(item, context);
            }
        }
    }
};

// A record: a plain struct that describes its members with a static `Fields` function:
//   static void Fields(RecordFields<Entry>& f) { f("delay", &Entry::delay); }
template <typename R>
class RecordFields {
public:
    // Load passes value and context, Remap passes remap alone; a null value or remap switches that
    // half of operator() off.
    RecordFields(R* target, const json* value, LoadContext* context, RemapContext* remap)
        : target_(target), value_(value), context_(context), remap_(remap) {}

    template <typename F>
    RecordFields& operator()(const char* name, F R::*member) {
        if (value_) {
            // An absent name leaves the member at its current value, so records keep their
            // defaults for fields the data omits.
            if (auto it = value_->find(name); it != value_->end()) {
                FieldTraits<F>::Load(target_->*member, *it, *context_);
            }
        }
        // Must be decided at compile time: traits such as those for numbers have no Remap, so an
        // ordinary if would not compile.
        if constexpr (FieldTraits<F>::kHasReferences) {
            if (remap_) {
                FieldTraits<F>::Remap(target_->*member, *remap_);
            }
        }
        return *this;
    }

private:
    R* target_;
    const json* value_;
    LoadContext* context_;
    RemapContext* remap_;
};

// Becomes true when R has a static Fields that accepts a RecordFields of R; otherwise this
// fallback applies.
template <typename R, typename = void>
struct HasRecordFields : std::false_type {};
template <typename R>
struct HasRecordFields<R, std::void_t<decltype(R::Fields(std::declval<RecordFields<R>&>()))>> : std::true_type {};

template <typename R>
struct FieldTraits<R, std::enable_if_t<HasRecordFields<R>::value>> {
    // Members are not inspected here, so every record counts as holding references; operator()
    // then skips the members that have none.
    static constexpr bool kHasReferences = true;
    static void Load(R& out, const json& value, LoadContext& context) {
        RecordFields<R> fields(&out, &value, &context, nullptr);
        R::Fields(fields);
    }
    static void Remap(R& field, RemapContext& context) {
        RecordFields<R> fields(&field, nullptr, nullptr, &context);
        R::Fields(fields);
    }
};

}  // namespace host::script
