#pragma once

#include "host/core/Error.h"
#include "host/script/Stack.h"

#include <memory>
#include <string>
#include <vector>

namespace host::script {

// A failure inside a script, raised in the native code that called it. Carries the script's message and stack.
class ScriptError : public Error {
public:
    using Error::Error;
};

struct StateCore;

// A reference into the script state: to a function, a table, or any value. Copies share the reference; the
// last copy releases it. A handle outlives its state safely: once the state is closed it is empty.
class Handle {
public:
    Handle() = default;
    // Takes the value at `index` of the current state.
    Handle(State* L, int index);

    explicit operator bool() const;
    void Release() { ref_.reset(); }
    // Pushes the value (nil when empty); answers the state, or null when it is closed.
    State* Push() const;
    // Pushes onto a given thread of the same state (nil when empty or closed).
    void PushOn(State* L) const;
    bool operator==(const Handle& other) const;

    // The value converted as a parameter of type T would be (a wrong type throws ArgumentError).
    template <typename T>
    T As() const {
        State* L = Push();
        if (!L) {
            throw Error("the script state is closed");
        }
        struct PopOnExit {
            State* L;
            ~PopOnExit() { Pop(L, 1); }
        } pop{L};
        return Stack<T>::Get(L, -1);
    }

protected:
    struct Slot;
    std::shared_ptr<Slot> ref_;
};

// Every remaining script argument, as the last parameter of a bound function (a script's "...").
struct Varargs {
    std::vector<Handle> values;
};

// Any number of results, from a script call or of a bound function.
struct Results {
    std::vector<Handle> values;
};

// The result count that keeps every result of a call.
constexpr int kAllResults = -1;

// Calls a pushed function with its arguments in a protected call; a script error becomes a ScriptError.
void CallPushed(State* L, int argumentCount, int resultCount);
// Takes every value above `base` off the stack as handles.
Results TakeResults(State* L, int base);
State* MainState();

class Function : public Handle {
public:
    using Handle::Handle;

    // Calls the function with the arguments; an empty handle makes no call.
    template <typename... Args>
    void Call(Args&&... args) const {
        State* L = Push();
        if (!L) {
            return;
        }
        (script::Push(L, std::forward<Args>(args)), ...);
        CallPushed(L, static_cast<int>(sizeof...(Args)), 0);
    }

    // Calls and converts the first result.
    template <typename R, typename... Args>
    R Invoke(Args&&... args) const {
        State* L = Push();
        if (!L) {
            return R{};
        }
        (script::Push(L, std::forward<Args>(args)), ...);
        CallPushed(L, static_cast<int>(sizeof...(Args)), 1);
        R result = Stack<R>::Get(L, -1);
        Pop(L, 1);
        return result;
    }

    // Calls and keeps every result; a `Varargs` argument passes all its values.
    template <typename... Args>
    Results CallForResults(Args&&... args) const {
        State* L = Push();
        if (!L) {
            return {};
        }
        const int base = Top(L) - 1;
        (script::Push(L, std::forward<Args>(args)), ...);
        CallPushed(L, Top(L) - base - 1, kAllResults);
        return TakeResults(L, base);
    }
};

class Table : public Handle {
public:
    using Handle::Handle;

    template <typename T>
    T Get(const std::string& key) const {
        State* L = PushField(key);
        if (!L) {
            return T{};
        }
        T result = Stack<T>::Get(L, -1);
        Pop(L, 1);
        return result;
    }
    template <typename T>
    void Set(const std::string& key, T&& value) const {
        State* L = Push();
        if (!L) {
            return;
        }
        script::Push(L, std::forward<T>(value));
        RawSetField(L, -2, key);
        Pop(L, 1);
    }
    Function GetFunction(const std::string& key) const;
    bool Has(const std::string& key) const;

private:
    State* PushField(const std::string& key) const;
};

template <>
struct Stack<Function> {
    static bool Is(State* L, int i) { return IsFunction(L, i) || IsNil(L, i); }
    static Function Get(State* L, int i);
    static void Push(State* L, const Function& f);
};

template <>
struct Stack<Table> {
    static bool Is(State* L, int i) { return IsTable(L, i) || IsNil(L, i); }
    static Table Get(State* L, int i);
    static void Push(State* L, const Table& t);
};

// Any script value (the `object` of script-facing signatures).
template <>
struct Stack<Handle> {
    static bool Is(State*, int) { return true; }
    static Handle Get(State* L, int i) { return Handle(L, i); }
    static void Push(State* L, const Handle& h);
};

template <>
struct Stack<Varargs> {
    static bool Is(State*, int) { return true; }
    static void Push(State* L, const Varargs& v) {
        for (const Handle& h : v.values) {
            h.PushOn(L);
        }
    }
};

template <>
struct Stack<Results> {
    static void Push(State* L, const Results& r) {
        for (const Handle& h : r.values) {
            h.PushOn(L);
        }
    }
};

// Script functions as native callbacks.
template <typename R, typename... Args>
struct Stack<std::function<R(Args...)>> {
    static bool Is(State* L, int i) { return IsFunction(L, i) || IsNil(L, i); }
    static std::function<R(Args...)> Get(State* L, int i) {
        if (IsNil(L, i)) {
            return {};
        }
        Function f = Stack<Function>::Get(L, i);
        return [f](Args... args) -> R {
            if constexpr (std::is_void_v<R>) {
                f.Call(args...);
            } else {
                return f.template Invoke<R>(args...);
            }
        };
    }
};

}  // namespace host::script
