#pragma once

// Assets as script values: a shared reference copied into userdata; nil stands for none. The asset class is
// described under the type std::shared_ptr<T> (see host/audio/Register.cpp).

#include "host/graph/Asset.h"
#include "host/script/Stack.h"

#include <memory>
#include <type_traits>

namespace host::script {

template <typename T>
struct Stack<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    using Value = std::shared_ptr<T>;
    static bool Is(State* L, int i) { return IsNil(L, i) || IsValueOf(L, i, ClassOf<Value>()); }
    static Value Get(State* L, int i) {
        return IsNil(L, i) ? nullptr : *static_cast<const Value*>(GetValue(L, i, ClassOf<Value>()));
    }
    static void Push(State* L, const Value& value) {
        if (value) {
            PushValue(L, ClassOf<Value>(), &value);
        } else {
            PushNil(L);
        }
    }
};

}  // namespace host::script
