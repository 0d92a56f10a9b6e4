#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace host {

class Object;
class ClassInfo;

// Shared by an object and every handle to it; the object clears it when it is really destroyed.
struct ObjectAnchor {
    Object* object = nullptr;
};

[[noreturn]] void ThrowDestroyed(const char* typeName);

// Base of scene objects and components: an identity that is never reused, a name, and the anchor that lets
// handles see the object go away.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return id_; }
    const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    // The class description of the dynamic type (used by scripts, templates and cloning).
    virtual const ClassInfo& GetClass() const = 0;

    // True from Destroy until the object is gone at the frame's end.
    bool destroyPending() const { return destroyPending_; }

    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

    // Objects alive now, of every kind: what a leak shows up in.
    static int32_t LiveCount();

protected:
    friend class World;
    void Invalidate() { anchor_->object = nullptr; }

    bool destroyPending_ = false;

private:
    int32_t id_;
    std::string name_;
    std::shared_ptr<ObjectAnchor> anchor_;
};

// The one handle type for objects and components. A destroyed object reads as absent (false, == nullptr),
// and reaching through the handle then throws an error instead of touching freed memory.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : anchor_(object ? object->anchor() : nullptr) {}
    Ref(T& object) : anchor_(object.anchor()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : anchor_(other.anchor()) {}

    T* get() const { return anchor_ && anchor_->object ? static_cast<T*>(anchor_->object) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) {
            ThrowDestroyed(typeid(T).name());
        }
        return *object;
    }
    explicit operator bool() const { return get() != nullptr; }

    // A handle that was never set, as opposed to one whose object has gone.
    bool empty() const { return anchor_ == nullptr; }
    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(static_cast<Object*>(get())));
    }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::shared_ptr<ObjectAnchor> anchor_;
};

// Binds a callback to its owner: the callback does nothing once the owner is destroyed. Every callback that
// may outlive the object that made it (tweens, loads, clips, events, routines) is made this way.
template <typename Owner, typename Fn>
auto Bind(Owner* owner, Fn fn) {
    return [ref = Ref<Owner>(owner), fn = std::move(fn)](auto&&... args) {
        if (Owner* o = ref.get()) {
            if constexpr (std::is_member_function_pointer_v<Fn>) {
                (o->*fn)(std::forward<decltype(args)>(args)...);
            } else {
                fn(*o, std::forward<decltype(args)>(args)...);
            }
        }
    };
}

}  // namespace host
