#pragma once

// The one description of a class, for scripts, templates and cloning:
//
//   void Gauge::Describe(Class<Gauge>& c) {
//       c.Extends<Component>();
//       c.Saved("needle", &Gauge::needle);                        // templates set it; scripts cannot see it
//       c.Property("Value", &Gauge::GetValue, &Gauge::SetValue);  // scripts
//       c.Method("SweepTo", &Gauge::SweepTo, Defaults(0.3f));     // overloads by count and type
//   }
//
// Include this header in .cpp files only.

#include "host/graph/ClassInfo.h"
#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/script/Fields.h"
#include "host/script/Function.h"
#include "host/script/ListView.h"
#include "host/script/Stack.h"

#include <array>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace host::script {

// Trailing default values of a method's last parameters.
template <typename... Ts>
struct DefaultValues {
    std::tuple<Ts...> values;
};
template <typename... Ts>
DefaultValues<std::decay_t<Ts>...> Defaults(Ts&&... values) {
    return {std::tuple<std::decay_t<Ts>...>(std::forward<Ts>(values)...)};
}

namespace detail {

// What a thunk reads: the callable, its defaults, the name that errors show and the class that describes the
// member (the class its self must be).
struct MemberData {
    std::string qualifiedName;
    const ClassInfo* owner = nullptr;
};

[[noreturn]] void RaiseArgumentError(State* L, const std::string& member, const ArgumentError& error);
// The error of a member called with more than `most` arguments; its data is the first upvalue, the class whose
// table the script reached it through the second.
[[noreturn]] void RaiseTooManyArguments(State* L, bool isStatic, int most, int given);
[[noreturn]] void RaiseException(State* L, const std::string& member, const char* what);

// Pushes an object that the script's handle owns: it lives until the script lets go of the last handle.
void PushOwnedObject(State* L, std::unique_ptr<Object> object);

template <typename T>
struct IsOwnedObject : std::false_type {};
template <typename T>
struct IsOwnedObject<std::unique_ptr<T>> : std::bool_constant<std::is_base_of_v<Object, T>> {};

// Raises the script error of a failed binding call, outside the handler that caught it; `failure` is emptied.
[[noreturn]] void RaiseFailure(State* L, const std::string& member, std::exception_ptr& failure);

// Runs a binding call; C++ failures become script errors that name the member. Nothing but the call itself is
// paid on success: it is inlined into each thunk, so that the call is one frame.
template <typename Fn>
[[gnu::always_inline]] inline int Protected(State* L, const std::string& member, Fn&& fn) {
    std::exception_ptr failure;
    try {
        return fn();
    } catch (...) {
        failure = std::current_exception();
    }
    RaiseFailure(L, member, failure);
}

// An out-argument: a non-const reference to a value that is not a scene object. Scripts get it as a further
// result and do not pass it.
template <typename T>
constexpr bool IsOut = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> &&
                       !std::is_base_of_v<Object, Bare<T>>;

template <typename T>
constexpr bool IsVarargs = std::is_same_v<Bare<T>, Varargs>;

template <typename... Args>
constexpr bool EndsWithVarargs() {
    if constexpr (sizeof...(Args) == 0) {
        return false;
    } else {
        return IsVarargs<std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>>;
    }
}

// Overloads that end in Varargs take any number of further arguments.
constexpr int kVarargsMax = 1 << 20;

template <typename... Args>
constexpr int CountIn() {
    return (0 + ... + (IsOut<Args> ? 0 : 1));
}

// Storage for one argument while the call runs.
template <typename A>
using Held = std::conditional_t<std::is_base_of_v<Object, Bare<A>> && std::is_reference_v<A>, Bare<A>*, Bare<A>>;

template <typename A>
decltype(auto) Pass(Held<A>& held) {
    if constexpr (std::is_base_of_v<Object, Bare<A>> && std::is_reference_v<A>) {
        return static_cast<A>(*held);
    } else if constexpr (std::is_rvalue_reference_v<A>) {
        return std::move(held);
    } else {
        return static_cast<Held<A>&>(held);
    }
}

// Traits that can read a value already matched by type without testing it again.
template <typename S>
concept ReadsMatched = requires(State* L) {
    S::GetMatched(L, 1);
};

template <typename A, bool kMatched = false>
Held<A> ReadOne(State* L, int index) {
    if constexpr (std::is_base_of_v<Object, Bare<A>> && std::is_reference_v<A>) {
        return &ObjectByReference<Bare<A>>::Get(L, index);
    } else if constexpr (kMatched && ReadsMatched<Stack<Bare<A>>>) {
        return Stack<Bare<A>>::GetMatched(L, index);
    } else {
        return Stack<Bare<A>>::Get(L, index);
    }
}

template <typename A, typename D>
void AssignDefault(Held<A>& target, const D& value) {
    if constexpr (std::is_assignable_v<Held<A>&, const D&>) {
        target = value;
    } else if constexpr (std::is_constructible_v<Held<A>, const D&>) {
        target = Held<A>(value);
    }
}

// Where each parameter sits among the script-visible arguments (-1 for out-arguments).
template <typename... Args>
constexpr std::array<int, sizeof...(Args)> VisiblePositions() {
    std::array<int, sizeof...(Args)> positions{};
    int next = 0;
    size_t i = 0;
    ((positions[i++] = IsOut<Args> ? -1 : next++), ...);
    return positions;
}

// Inlined, so that each parameter's position and defaults fold into the thunk.
template <typename A, bool kMatched, typename... Ds>
[[gnu::always_inline]] inline Held<A> ReadAt(State* L, int first, int given, int position, int firstDefault,
                                             const std::tuple<Ds...>& defaults) {
    if constexpr (IsOut<A>) {
        return Held<A>{};
    } else if constexpr (IsVarargs<A>) {
        Varargs rest;
        for (int k = position; k < given; ++k) {
            rest.values.emplace_back(L, first + k);
        }
        return rest;
    } else {
        const bool useDefault = position >= firstDefault && (position >= given || IsNil(L, first + position));
        if (!useDefault) {
            if (position >= given) {
                throw ArgumentError{first + position, "a value", "no value"};
            }
            return ReadOne<A, kMatched>(L, first + position);
        }
        Held<A> value{};
        const size_t wanted = static_cast<size_t>(position - firstDefault);
        size_t k = 0;
        std::apply([&](const auto&... d) { ((k++ == wanted ? AssignDefault<A>(value, d) : void()), ...); }, defaults);
        return value;
    }
}

// The arguments of one call while it runs. Each is built in place from what reads it (a tuple's constructor would
// move each once more: a text would be copied twice).
template <typename... Hs>
struct HeldArgs {};
template <typename H, typename... Rest>
struct HeldArgs<H, Rest...> {
    H first;
    HeldArgs<Rest...> rest;
};

template <size_t I, typename H, typename... Rest>
auto& HeldAt(HeldArgs<H, Rest...>& held) {
    if constexpr (I == 0) {
        return held.first;
    } else {
        return HeldAt<I - 1>(held.rest);
    }
}

// Reads the script arguments of a call in order, taking trailing defaults for missing ones.
template <bool kMatched, typename... Args, typename... Ds, size_t... I>
[[gnu::always_inline]] inline HeldArgs<Held<Args>...> ReadArgs([[maybe_unused]] State* L, [[maybe_unused]] int first,
                                                               [[maybe_unused]] int given,
                                                               [[maybe_unused]] const std::tuple<Ds...>& defaults,
                                                               std::index_sequence<I...>) {
    [[maybe_unused]] constexpr auto kPositions = VisiblePositions<Args...>();
    [[maybe_unused]] constexpr int kFirstDefault = CountIn<Args...>() - static_cast<int>(sizeof...(Ds));
    return HeldArgs<Held<Args>...>{ReadAt<Args, kMatched>(L, first, given, kPositions[I], kFirstDefault, defaults)...};
}

template <typename... Args, size_t... I>
int PushOuts([[maybe_unused]] State* L, [[maybe_unused]] HeldArgs<Held<Args>...>& held, std::index_sequence<I...>) {
    int pushed = 0;
    (([&] {
         if constexpr (IsOut<Args>) {
             Stack<Bare<Args>>::Push(L, HeldAt<I>(held));
             ++pushed;
         }
     }()),
     ...);
    return pushed;
}

template <typename... Args, size_t... I>
bool MatchArgs([[maybe_unused]] State* L, [[maybe_unused]] int first, [[maybe_unused]] int count,
               std::index_sequence<I...>) {
    [[maybe_unused]] int position = 0;
    bool ok = true;
    (([&] {
         if constexpr (!IsOut<Args>) {
             if (ok && position < count) {
                 if constexpr (std::is_base_of_v<Object, Bare<Args>> && std::is_reference_v<Args>) {
                     ok = ObjectByReference<Bare<Args>>::Is(L, first + position);
                 } else {
                     ok = Stack<Bare<Args>>::Is(L, first + position);
                 }
             }
             ++position;
         }
     }()),
     ...);
    return ok;
}

template <typename R>
int PushResult(State* L, R&& result) {
    if constexpr (IsOwnedObject<Bare<R>>::value) {
        PushOwnedObject(L, std::move(result));
    } else if constexpr (std::is_same_v<Bare<R>, Results>) {
        Stack<Results>::Push(L, result);
        return static_cast<int>(result.values.size());
    } else if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, Bare<R>>) {
        PushObject(L, const_cast<Bare<R>*>(&result));
    } else {
        Stack<Bare<R>>::Push(L, std::forward<R>(result));
    }
    return 1;
}

// Calls `fn(args...)` (with `self` first for members) and pushes the result and the out-arguments. `top` is the
// index of the call's last argument, which the caller has read once; `kMatched` when the arguments' types were
// tested already.
template <typename R, bool kMatched, typename... Args, typename Call, typename... Ds>
int Invoke(State* L, int first, int top, const std::tuple<Ds...>& defaults, Call&& call) {
    const int given = top - first + 1;
    auto seq = std::index_sequence_for<Args...>{};
    auto held = ReadArgs<kMatched, Args...>(L, first, given, defaults, seq);
    auto callHeld = [&]<size_t... I>(std::index_sequence<I...>)->R {
        return call(Pass<Args>(HeldAt<I>(held))...);
    };
    if constexpr (std::is_void_v<R>) {
        callHeld(seq);
        return PushOuts<Args...>(L, held, seq);
    } else {
        decltype(auto) result = callHeld(seq);
        int pushed = PushResult<R>(L, std::forward<R>(result));
        return pushed + PushOuts<Args...>(L, held, seq);
    }
}

// Self of an instance member; `data.owner` is T's class.
template <typename T>
T& Self(State* L, const MemberData& data) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T&>(SelfObject(L, *data.owner));
    } else {
        return *const_cast<T*>(static_cast<const T*>(GetValue(L, 1, *data.owner)));
    }
}

// Signature analysis of the callables a description may use.
template <typename F>
struct Signature;
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using ArgsTuple = std::tuple<A...>;
    static constexpr bool kMember = true;
};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)> {};
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using ArgsTuple = std::tuple<A...>;
    static constexpr bool kMember = false;
};
template <typename R, typename... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <typename F>
struct Signature : Signature<decltype(&F::operator())> {
    // A lambda: its call operator's parameters, as a free function.
    static constexpr bool kMember = false;
};

template <typename Tuple>
struct TupleArgs;
template <typename... A>
struct TupleArgs<std::tuple<A...>> {
    static constexpr int kIn = CountIn<A...>();
    static constexpr bool kVarargs = EndsWithVarargs<A...>();
    template <typename R, bool kMatched, typename Call, typename... Ds>
    static int Invoke(State* L, int first, int top, const std::tuple<Ds...>& defaults, Call&& call) {
        return detail::Invoke<R, kMatched, A...>(L, first, top, defaults, std::forward<Call>(call));
    }
    static bool Match(State* L, int first, int count) {
        return MatchArgs<A...>(L, first, count, std::index_sequence_for<A...>{});
    }
};

template <typename Tuple>
struct DropFirst;
template <typename First, typename... Rest>
struct DropFirst<std::tuple<First, Rest...>> {
    using type = std::tuple<Rest...>;
    using first = First;
};

// The value parameter of a setter: the only one of a member function, the second of a callable taking self.
template <typename S, bool kMember = Signature<S>::kMember>
struct SetterValue {
    using type = std::tuple_element_t<0, typename Signature<S>::ArgsTuple>;
};
template <typename S>
struct SetterValue<S, false> {
    using type = std::tuple_element_t<1, typename Signature<S>::ArgsTuple>;
};

template <typename T>
struct ListElement {
    using type = void;
};
template <typename E, typename A>
struct ListElement<std::vector<E, A>> {
    using type = E;
};

template <typename T>
struct IsAssetHandle : std::false_type {};
template <typename A>
struct IsAssetHandle<std::shared_ptr<A>> : std::bool_constant<std::is_base_of_v<Asset, A>> {};

}  // namespace detail

// Builds the description of T. Every registering function of a folder calls `Describe<T>(name)`.
template <typename T>
class Class {
public:
    explicit Class(ClassInfo& info) : info_(info) {}
    static ClassInfo& Register(const char* name, void (*describe)(Class<T>&));

    template <typename Base>
    Class& Extends() {
        info_.base_ = &ClassOf<Base>();
        return *this;
    }

    // A field that templates set and clones copy.
    template <typename F>
    requires(!std::is_function_v<F>) Class& Saved(const char* name, F T::*member) {
        SavedField field;
        field.name = name;
        field.data = Keep(member);
        field.load = [](Object& target, const nlohmann::json& value, LoadContext& context, const void* data) {
            auto m = *static_cast<F T::*const*>(data);
            FieldTraits<F>::Load(static_cast<T&>(target).*m, value, context);
        };
        field.copy = [](Object& target, const Object& source, const void* data) {
            auto m = *static_cast<F T::*const*>(data);
            static_cast<T&>(target).*m = static_cast<const T&>(source).*m;
        };
        if constexpr (FieldTraits<F>::kHasReferences) {
            field.remap = [](Object& target, RemapContext& context, const void* data) {
                auto m = *static_cast<F T::*const*>(data);
                FieldTraits<F>::Remap(static_cast<T&>(target).*m, context);
            };
        }
        info_.saved_.push_back(std::move(field));
        return *this;
    }

    // A saved field that scripts also read and write under the same name.
    template <typename F>
    requires(!std::is_function_v<F>) Class& Field(const char* name, F T::*member) {
        Saved(name, member);
        return Property(name, member);
    }

    // A data member as a script property. An object's list reaches scripts as a live list (`ListView`); assigning
    // a table replaces its elements.
    template <typename F>
    requires(!std::is_function_v<F>) Class& Property(const char* name, F T::*member) {
        PropertyInfo p;
        p.name = name;
        p.getData = p.setData = Named(name, member);
        if constexpr (std::is_base_of_v<Object, T> && !std::is_void_v<typename detail::ListElement<F>::type>) {
            p.get = &GetList<F>;
        } else {
            p.get = &GetMember<F>;
        }
        if constexpr (!std::is_const_v<F>) {
            p.set = &SetMember<F>;
        }
        info_.properties_.push_back(p);
        return *this;
    }

    // A property through accessors; pass nullptr for the setter of a read-only one.
    template <typename G, typename S = std::nullptr_t>
    Class& Property(const char* name, G getter, S setter = nullptr) {
        PropertyInfo p;
        p.name = name;
        p.getData = Named(name, getter);
        p.get = &CallGetter<G>;
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            p.setData = Named(name, setter);
            p.set = &CallSetter<S>;
        }
        info_.properties_.push_back(p);
        return *this;
    }

    template <typename S>
    Class& WriteOnly(const char* name, S setter) {
        PropertyInfo p;
        p.name = name;
        p.setData = Named(name, setter);
        p.set = &CallSetter<S>;
        info_.properties_.push_back(p);
        return *this;
    }

    // A static property through free functions (or lambdas); nullptr for no setter.
    template <typename G, typename S = std::nullptr_t>
    Class& StaticProperty(const char* name, G getter, S setter = nullptr) {
        PropertyInfo p;
        p.name = name;
        p.isStatic = true;
        if constexpr (!std::is_same_v<G, std::nullptr_t>) {
            p.getData = Named(name, getter);
            p.get = &CallStaticGetter<G>;
        }
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            p.setData = Named(name, setter);
            p.set = &CallStaticSetter<S>;
        }
        info_.properties_.push_back(p);
        return *this;
    }

    // An instance method: a member function, or a callable whose first parameter is T&.
    template <typename F, typename... Ds>
    Class& Method(const char* name, F fn, DefaultValues<Ds...> defaults = {}) {
        AddOverload(info_.MethodSlot(name, false), name, fn, std::move(defaults), false);
        return *this;
    }

    // A static function (called with "." from scripts).
    template <typename F, typename... Ds>
    Class& Static(const char* name, F fn, DefaultValues<Ds...> defaults = {}) {
        AddOverload(info_.MethodSlot(name, true), name, fn, std::move(defaults), true);
        return *this;
    }

    // `Class.New(...)`: a callable returning the new value (or object).
    template <typename F, typename... Ds>
    Class& Constructor(F fn, DefaultValues<Ds...> defaults = {}) {
        info_.constructor_.name = "New";
        info_.constructor_.isStatic = true;
        AddOverload(info_.constructor_, "New", fn, std::move(defaults), true);
        return *this;
    }

    // `Class.New()` of a component: a new scene object, named after the class, that carries it. Destroying the
    // object (or the component) ends it, as for one added with `AddComponent`.
    Class& ComponentConstructor() {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        const std::string& path = info_.name();
        std::string objectName = path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1);
        return Constructor([objectName] { return GameObject::Create(objectName)->template AddComponent<T>(); });
    }

    // A static property over a list that one object holds (the configuration's lists): a live list, as an
    // object's own list property is; assigning a table replaces the elements.
    template <typename E>
    Class& StaticList(const char* name, T& (*owner)(), std::vector<E> T::*member) {
        PropertyInfo p;
        p.name = name;
        p.isStatic = true;
        p.getData = p.setData = info_.Own(StaticListData<E>{{info_.name() + "." + name, &info_}, owner, member});
        p.get = &GetStaticList<E>;
        p.set = &SetStaticList<E>;
        info_.properties_.push_back(p);
        return *this;
    }

    // Templates and cloning know the class; scripts do not see it at all.
    Class& HiddenFromScripts() {
        info_.scriptVisible_ = false;
        return *this;
    }

    Class& Enum(const char* name, int64_t value) {
        info_.enumValues_.emplace_back(name, value);
        return *this;
    }

    // A native message handler: a member taking one text, or none.
    template <typename F>
    Class& Message(const char* name, F fn) {
        info_.messages_[name] = [fn](Object& target, const std::string& argument) {
            if constexpr (std::is_invocable_v<F, T&, const std::string&>) {
                std::invoke(fn, static_cast<T&>(target), argument);
            } else {
                std::invoke(fn, static_cast<T&>(target));
            }
        };
        return *this;
    }

private:
    template <typename F>
    struct NamedData : detail::MemberData {
        F fn;
    };
    template <typename F, typename D>
    struct OverloadData : detail::MemberData {
        F fn;
        D defaults;
    };

    template <typename E>
    struct StaticListData : detail::MemberData {
        T& (*owner)();
        std::vector<E> T::*member;
    };

    template <typename E>
    static int GetStaticList(State* L) {
        auto* data = static_cast<const StaticListData<E>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            ValueStack<ListView>::Push(
                L, ListView(Ref<Object>(data->owner()), &data->member, detail::ListAccessOf<T, E>()));
            return 1;
        });
    }
    template <typename E>
    static int SetStaticList(State* L) {
        auto* data = static_cast<const StaticListData<E>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            data->owner().*(data->member) = Stack<std::vector<E>>::Get(L, Top(L));
            return 0;
        });
    }

    template <typename F>
    const NamedData<F>* Named(const char* name, F fn) {
        return info_.Own(NamedData<F>{{info_.name() + "." + name, &info_}, fn});
    }
    template <typename F>
    const void* Keep(F value) {
        return info_.Own(value);
    }

    template <typename F>
    static int GetMember(State* L) {
        auto* data = static_cast<const NamedData<F T::*>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            T& self = detail::Self<T>(L, *data);
            return detail::PushResult<const F&>(L, self.*(data->fn));
        });
    }
    template <typename F>
    static int GetList(State* L) {
        auto* data = static_cast<const NamedData<F T::*>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            T& self = detail::Self<T>(L, *data);
            using E = typename detail::ListElement<F>::type;
            ValueStack<ListView>::Push(L, ListView(Ref<Object>(self), &data->fn, detail::ListAccessOf<T, E>()));
            return 1;
        });
    }
    template <typename F>
    static int SetMember(State* L) {
        auto* data = static_cast<const NamedData<F T::*>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            T& self = detail::Self<T>(L, *data);
            self.*(data->fn) = Stack<Bare<F>>::Get(L, Top(L));
            return 0;
        });
    }
    template <typename G>
    static int CallGetter(State* L) {
        auto* data = static_cast<const NamedData<G>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            T& self = detail::Self<T>(L, *data);
            using R = decltype(std::invoke(data->fn, self));
            return detail::PushResult<R>(L, std::invoke(data->fn, self));
        });
    }
    template <typename S>
    static int CallSetter(State* L) {
        auto* data = static_cast<const NamedData<S>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            T& self = detail::Self<T>(L, *data);
            using V = typename detail::SetterValue<S>::type;
            auto value = detail::ReadOne<V>(L, Top(L));
            std::invoke(data->fn, self, detail::Pass<V>(value));
            return 0;
        });
    }
    template <typename G>
    static int CallStaticGetter(State* L) {
        auto* data = static_cast<const NamedData<G>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            using R = decltype(data->fn());
            return detail::PushResult<R>(L, data->fn());
        });
    }
    template <typename S>
    static int CallStaticSetter(State* L) {
        auto* data = static_cast<const NamedData<S>*>(Upvalue(L));
        return detail::Protected(L, data->qualifiedName, [&] {
            using V = std::tuple_element_t<0, typename detail::Signature<S>::ArgsTuple>;
            auto value = detail::ReadOne<V>(L, Top(L));
            data->fn(detail::Pass<V>(value));
            return 0;
        });
    }

    template <typename F, typename D>
    static int CallOverload(State* L) {
        return InvokeOverload<F, D>(L, Upvalue(L), Top(L));
    }
    // A member of one overload refuses more arguments than it takes, as one of many does.
    template <typename F, typename D, bool kStatic>
    static int CallCountedOverload(State* L) {
        constexpr int kMost = TakesVarargs<F>() ? detail::kVarargsMax : VisibleCount<F>();
        const int top = Top(L);
        const int given = top - (kStatic ? 0 : 1);
        if (given > kMost) {
            detail::RaiseTooManyArguments(L, kStatic, kMost, given);
        }
        return InvokeOverload<F, D>(L, Upvalue(L), top);
    }
    template <typename F, typename D, bool kMatched = false>
    static int InvokeOverload(State* L, const void* raw, int top) {
        auto* data = static_cast<const OverloadData<F, D>*>(raw);
        return detail::Protected(L, data->qualifiedName, [&] { return Dispatch<F, D, kMatched>(L, *data, top); });
    }

    template <typename F, typename D, bool kMatched>
    static int Dispatch(State* L, const OverloadData<F, D>& data, int top) {
        using Sig = detail::Signature<F>;
        using R = typename Sig::Result;
        if constexpr (std::is_member_function_pointer_v<F>) {
            T& self = detail::Self<T>(L, data);
            return detail::TupleArgs<typename Sig::ArgsTuple>::template Invoke<R, kMatched>(
                L, 2, top, data.defaults.values,
                [&](auto&&... args) -> R { return (self.*(data.fn))(std::forward<decltype(args)>(args)...); });
        } else if constexpr (IsInstanceCallable<F>()) {
            T& self = detail::Self<T>(L, data);
            using Rest = typename detail::DropFirst<typename Sig::ArgsTuple>::type;
            return detail::TupleArgs<Rest>::template Invoke<R, kMatched>(
                L, 2, top, data.defaults.values,
                [&](auto&&... args) -> R { return data.fn(self, std::forward<decltype(args)>(args)...); });
        } else {
            return detail::TupleArgs<typename Sig::ArgsTuple>::template Invoke<R, kMatched>(
                L, 1, top, data.defaults.values,
                [&](auto&&... args) -> R { return data.fn(std::forward<decltype(args)>(args)...); });
        }
    }

    template <typename F>
    static constexpr bool IsInstanceCallable() {
        using Args = typename detail::Signature<F>::ArgsTuple;
        if constexpr (std::tuple_size_v<Args> == 0) {
            return false;
        } else {
            using First = std::tuple_element_t<0, Args>;
            return std::is_lvalue_reference_v<First> && std::is_same_v<Bare<First>, T>;
        }
    }

    template <typename F>
    static constexpr int VisibleCount() {
        using Sig = detail::Signature<F>;
        if constexpr (!std::is_member_function_pointer_v<F> && IsInstanceCallable<F>()) {
            return detail::TupleArgs<typename detail::DropFirst<typename Sig::ArgsTuple>::type>::kIn;
        } else {
            return detail::TupleArgs<typename Sig::ArgsTuple>::kIn;
        }
    }
    template <typename F>
    static constexpr bool TakesVarargs() {
        using Sig = detail::Signature<F>;
        if constexpr (!std::is_member_function_pointer_v<F> && IsInstanceCallable<F>()) {
            return detail::TupleArgs<typename detail::DropFirst<typename Sig::ArgsTuple>::type>::kVarargs;
        } else {
            return detail::TupleArgs<typename Sig::ArgsTuple>::kVarargs;
        }
    }

    template <typename F, typename D>
    static bool Matches(State* L, int first, int count) {
        using Sig = detail::Signature<F>;
        if constexpr (std::is_member_function_pointer_v<F>) {
            return detail::TupleArgs<typename Sig::ArgsTuple>::Match(L, first, count);
        } else if constexpr (IsInstanceCallable<F>()) {
            return detail::TupleArgs<typename detail::DropFirst<typename Sig::ArgsTuple>::type>::Match(L, first, count);
        } else {
            return detail::TupleArgs<typename Sig::ArgsTuple>::Match(L, first, count);
        }
    }

    template <typename F, typename D>
    void AddOverload(MethodInfo& method, const char* name, F fn, D defaults, bool isStatic) {
        constexpr bool kSelf = std::is_member_function_pointer_v<F> || IsInstanceCallable<F>();
        constexpr int kIn = VisibleCount<F>();
        constexpr int kDefaults = std::tuple_size_v<decltype(defaults.values)>;
        constexpr bool kVarargs = TakesVarargs<F>();
        static_assert(kDefaults <= kIn, "more defaults than parameters");
        static_assert(!kVarargs || kDefaults == 0, "Varargs take no defaults");
        Overload overload;
        overload.minArgs = kVarargs ? kIn - 1 : kIn - kDefaults;
        overload.maxArgs = kVarargs ? detail::kVarargsMax : kIn;
        overload.matches = &Matches<F, D>;
        overload.call = &CallOverload<F, D>;
        overload.callCounted = isStatic ? &CallCountedOverload<F, D, true> : &CallCountedOverload<F, D, false>;
        overload.invoke = &InvokeOverload<F, D>;
        overload.invokeMatched = &InvokeOverload<F, D, true>;
        overload.data =
            info_.Own(OverloadData<F, D>{{info_.name() + (kSelf ? ":" : ".") + name, &info_}, fn, std::move(defaults)});
        method.overloads.push_back(overload);
    }

    ClassInfo& info_;
};

template <typename T>
ClassInfo& Class<T>::Register(const char* name, void (*describe)(Class<T>&)) {
    ClassInfo& info = ClassRegistry::Instance().Add(name, typeid(T));
    if constexpr (std::is_base_of_v<Object, T>) {
        info.isObject_ = true;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent_ = true;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.create_ = [] { return std::unique_ptr<Component>(new T()); };
        }
    }
    if constexpr (!std::is_base_of_v<Object, T> && std::is_copy_constructible_v<T>) {
        static_assert(alignof(T) <= 8, "value classes live in script userdata");
        info.valueSize_ = sizeof(T);
        info.valueCopy = [](void* dst, const void* src) { new (dst) T(*static_cast<const T*>(src)); };
        info.valueDestroy = [](void* value) { static_cast<T*>(value)->~T(); };
    }
    if constexpr (detail::IsAssetHandle<T>::value) {
        using A = typename T::element_type;
        RegisterAssetHandleClass(
            AssetHandleClass{typeid(A), &info,
                             [](State* L, const std::shared_ptr<Asset>& asset) {
                                 ValueStack<T>::Push(L, std::static_pointer_cast<A>(asset));
                             },
                             [](State* L, int index) -> std::shared_ptr<Asset> { return ValueStack<T>::Get(L, index); },
                             [](const Asset& asset) { return dynamic_cast<const A*>(&asset) != nullptr; }});
    }
    Class<T> c(info);
    if (describe) {
        describe(c);
    }
    return info;
}

// Registers T under its script name ("Vossel.Util", "GameObject") and runs its description.
template <typename T>
ClassInfo& Describe(const char* name, void (*describe)(Class<T>&) = nullptr) {
    return Class<T>::Register(name, describe);
}

// The same for a class that templates and cloning know and scripts do not see (markers, helpers of another
// component, components that act from their template values alone).
template <typename T>
ClassInfo& DescribeHidden(const char* name, void (*describe)(Class<T>&) = nullptr) {
    ClassInfo& info = Class<T>::Register(name, describe);
    Class<T>(info).HiddenFromScripts();
    return info;
}

}  // namespace host::script
