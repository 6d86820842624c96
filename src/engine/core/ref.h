#pragma once

#include "engine/core/error.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Base of everything a scene owns (nodes and components). Each object carries a shared liveness
// flag; handles (`Ref`) read it, so a handle to a destroyed object reads as empty instead of dangling.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    bool alive() const { return *alive_; }
    const std::shared_ptr<bool>& lifetime() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyRef(const std::type_info& type);

// A checked handle to a scene object. It never keeps the object alive; once the object is destroyed
// the handle reads as empty, and using an empty handle throws an EngineError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* object) : ptr_(object), life_(object ? object->lifetime() : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(ptr_ ? other.lifetimeFlag() : nullptr) {}

    // The object, or nullptr once it is destroyed.
    T* get() const { return life_ && *life_ ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p) throwEmptyRef(typeid(T));
        return *p;
    }

    // The same object seen as another type, or an empty handle when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Two handles are equal when they name the same live object, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    const std::shared_ptr<bool>& lifetimeFlag() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};

template <class T>
Ref<T> refTo(T* object) {
    return Ref<T>(object);
}

} // namespace engine
