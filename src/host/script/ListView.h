#pragma once

#include "host/graph/Object.h"
#include "host/script/Function.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

namespace host::script {

// How a view reaches one kind of list inside its owner and converts its elements; one per (owner, element) type.
struct ListAccess {
    void* (*locate)(Object& owner, const void* member);
    size_t (*count)(const void* list);
    Handle (*get)(const void* list, size_t index);
    void (*set)(void* list, size_t index, const Handle& value);
    void (*insert)(void* list, size_t index, const Handle& value);
    void (*erase)(void* list, size_t index);
    void (*clear)(void* list);
    // The first index holding `value`, or -1; null when the elements cannot be compared.
    int64_t (*find)(const void* list, const Handle& value);
};

// A script's view of a list that an object holds: reads and writes reach the object's own list, so what a script
// adds the object sees, and the other way round. Indexes count from 0, as `Count` does; `list[i]` reads and writes
// an element. Using the view of a destroyed object's list is an error.
class ListView {
public:
    ListView(Ref<Object> owner, const void* member, const ListAccess* access)
        : owner_(std::move(owner)), member_(member), access_(access) {}
    // A list that no object holds (a result, an event's argument): the views share it.
    ListView(std::shared_ptr<void> items, const ListAccess* access) : items_(std::move(items)), access_(access) {}

    int32_t Count() const;
    Handle Get(int32_t index) const;
    void SetItem(int32_t index, const Handle& value);
    void Add(const Handle& value);
    void Insert(int32_t index, const Handle& value);
    void RemoveAt(int32_t index);
    bool Remove(const Handle& value);
    int32_t IndexOf(const Handle& value) const;
    bool Contains(const Handle& value) const { return IndexOf(value) >= 0; }
    void Clear();
    // The elements as a new script array, for `ipairs` and the like.
    std::vector<Handle> ToTable() const;
    // The list itself when this views one of `E` that no object holds (see HeldList), else null: a bound function
    // may then take it whole instead of element by element through the script engine.
    template <typename E>
    const std::vector<E>* Held() const;

private:
    void* List() const;
    size_t Checked(int32_t index, size_t limit) const;

    Ref<Object> owner_;
    const void* member_ = nullptr;
    std::shared_ptr<void> items_;
    const ListAccess* access_;
};

template <>
struct IsValueClass<ListView> : std::true_type {};

namespace detail {

template <typename E>
Handle MakeHandle(const E& value) {
    State* L = MainState();
    if (!L) {
        throw Error("the script state is closed");
    }
    Stack<E>::Push(L, value);
    Handle handle(L, -1);
    Pop(L, 1);
    return handle;
}

template <typename E>
struct ListElements {
    static size_t Count(const void* list) { return Of(list).size(); }
    static Handle Get(const void* list, size_t i) { return MakeHandle(Of(list)[i]); }
    static void Set(void* list, size_t i, const Handle& value) { Of(list)[i] = value.As<E>(); }
    static void Insert(void* list, size_t i, const Handle& value) {
        auto& items = Of(list);
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), value.As<E>());
    }
    static void Erase(void* list, size_t i) {
        auto& items = Of(list);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    static void Clear(void* list) { Of(list).clear(); }
    static int64_t Find(const void* list, const Handle& value) {
        const E wanted = value.As<E>();
        const auto& items = Of(list);
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i] == wanted) {
                return static_cast<int64_t>(i);
            }
        }
        return -1;
    }

    static constexpr auto FindOrNull() {
        using FindFn = int64_t (*)(const void*, const Handle&);
        if constexpr (std::equality_comparable<E>) {
            return FindFn{&Find};
        } else {
            return FindFn{nullptr};
        }
    }

    static std::vector<E>& Of(void* list) { return *static_cast<std::vector<E>*>(list); }
    static const std::vector<E>& Of(const void* list) { return *static_cast<const std::vector<E>*>(list); }
};

template <typename T, typename E>
const ListAccess* ListAccessOf() {
    using Items = ListElements<E>;
    static const ListAccess access{
        [](Object& owner, const void* member) -> void* {
            auto m = *static_cast<std::vector<E> T::*const*>(member);
            return &(static_cast<T&>(owner).*m);
        },
        &Items::Count,
        &Items::Get,
        &Items::Set,
        &Items::Insert,
        &Items::Erase,
        &Items::Clear,
        Items::FindOrNull(),
    };
    return &access;
}

template <typename E>
const ListAccess* HeldListAccess() {
    using Items = ListElements<E>;
    static const ListAccess access{
        nullptr,        &Items::Count, &Items::Get,   &Items::Set,
        &Items::Insert, &Items::Erase, &Items::Clear, Items::FindOrNull(),
    };
    return &access;
}

}  // namespace detail

template <typename E>
const std::vector<E>* ListView::Held() const {
    return items_ && access_ == detail::HeldListAccess<E>() ? static_cast<const std::vector<E>*>(items_.get())
                                                            : nullptr;
}

// Hands `items` to scripts as a list object (`Count`, indexes from 0), the shape of every list they get.
template <typename E>
ListView HeldList(std::vector<E> items) {
    return ListView(std::make_shared<std::vector<E>>(std::move(items)), detail::HeldListAccess<E>());
}

void RegisterListViewClass();

}  // namespace host::script
