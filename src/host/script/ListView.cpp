/*
 * Lets scripts read and edit a native vector whose element type is known only to the functions in
 * its ListAccess. Each operation finds the vector through List, checks any index the script gave,
 * then calls the matching function, with elements crossing as handles. The vector's address is not
 * kept between calls, so the owner and its scripts work on the same storage. RegisterListViewClass
 * must run before IsListObject can recognise a view.
 */
#include "host/script/ListView.h"

#include "host/core/Error.h"
#include "host/script/Class.h"

#include <fmt/format.h>

namespace host::script {

void* ListView::List() const {
    // Held lists have no owner, and their ListAccess has a null locate, so this branch must come
    // first.
    if (items_) {
        return items_.get();
    }
    Object* owner = owner_.get();
    if (!owner) {
        throw Error("the list's owner was destroyed");
    }
    return access_->locate(*owner, member_);
}

// The limit is exclusive and depends on the caller: for three elements Get passes 3, while Insert
// passes 4 so that index 3 appends.
size_t ListView::Checked(int32_t index, size_t limit) const {
    if (index < 0 || static_cast<size_t>(index) >= limit) {
        throw Error(fmt::format("index {} is outside the list (count {})", index, access_->count(List())));
    }
    return static_cast<size_t>(index);
}

int32_t ListView::Count() const {
    return static_cast<int32_t>(access_->count(List()));
}

Handle ListView::Get(int32_t index) const {
    const void* list = List();
    return access_->get(list, Checked(index, access_->count(list)));
}

void ListView::SetItem(int32_t index, const Handle& value) {
    void* list = List();
    access_->set(list, Checked(index, access_->count(list)), value);
}

void ListView::Add(const Handle& value) {
    void* list = List();
    access_->insert(list, access_->count(list), value);
}

void ListView::Insert(int32_t index, const Handle& value) {
    void* list = List();
    access_->insert(list, Checked(index, access_->count(list) + 1), value);
}

void ListView::RemoveAt(int32_t index) {
    void* list = List();
    access_->erase(list, Checked(index, access_->count(list)));
}

bool ListView::Remove(const Handle& value) {
    const int32_t index = IndexOf(value);
    if (index < 0) {
        return false;
    }
    // Erases the first match only; later equal elements stay.
    access_->erase(List(), static_cast<size_t>(index));
    return true;
}

int32_t ListView::IndexOf(const Handle& value) const {
    // find is null for element types without ==, so Remove and Contains throw here too.
    if (!access_->find) {
        throw Error("the list's elements cannot be compared");
    }
    return static_cast<int32_t>(access_->find(List(), value));
}

void ListView::Clear() {
    access_->clear(List());
}

// The handles are gathered once, so elements added or removed later do not show in the result.
std::vector<Handle> ListView::ToTable() const {
    const void* list = List();
    std::vector<Handle> items;
    const size_t count = access_->count(list);
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        items.push_back(access_->get(list, i));
    }
    return items;
}

bool IsListObject(State* L, int index) {
    const ClassInfo* type = ClassRegistry::Instance().Find<ListView>();
    return type && IsValueOf(L, index, *type);
}

// Pushes the new array only when it returns true; on false the caller still has to deal with the
// value.
bool PushListObjectAsArray(State* L, int index) {
    if (!IsListObject(L, index)) {
        return false;
    }
    Stack<std::vector<Handle>>::Push(L, ValueStack<ListView>::Get(L, index).ToTable());
    return true;
}

namespace {

void DescribeListView(Class<ListView>& c) {
    c.Property("Count", &ListView::Count);
    c.Method("get_Item", &ListView::Get);
    c.Method("set_Item", &ListView::SetItem);
    c.Method("Add", &ListView::Add);
    c.Method("Insert", &ListView::Insert);
    c.Method("RemoveAt", &ListView::RemoveAt);
    c.Method("Remove", &ListView::Remove);
    c.Method("IndexOf", &ListView::IndexOf);
    c.Method("Contains", &ListView::Contains);
    c.Method("Clear", &ListView::Clear);
    c.Method("ToTable", &ListView::ToTable);
    // `#list`: the length operator passes the operand twice.
    c.Method("__len", [](ListView& list, const Varargs&) { return list.Count(); });
}

}  // namespace

void RegisterListViewClass() {
    static bool registered = false;
    // exchange sets the flag and returns its old value, so only the first call describes the
    // class.
    if (!std::exchange(registered, true)) {
        Describe<ListView>("LiveList", DescribeListView);
    }
}

}  // namespace host::script
