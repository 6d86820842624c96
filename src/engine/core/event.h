#pragma once

#include "engine/core/error.h"
#include "engine/core/ref.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

void logHandlerFailure(const char* what);

// A multicast callback list. Handlers run in subscription order; the same handler may be added more
// than once. A raise walks a snapshot of the list, so handlers may add, remove or clear during it
// (and a raise may nest); a handler removed during a raise still runs in that raise. Handlers bound
// to an object are skipped once the object is destroyed.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;
    using Id = unsigned long long;

    // Adds a free handler; the id removes it again.
    Id add(Function fn) { return push(nullptr, {}, std::move(fn)); }

    // Adds a handler bound to a method of a scene object; remove(object, method) takes it off.
    template <class T>
    Id add(T* object, void (T::*method)(Args...)) {
        if (!object) throwEngineError("an event handler on an empty object");
        return push(object->lifetime(), key(object, method),
                    [object, method](Args... a) { (object->*method)(a...); });
    }
    template <class T>
    Id add(Ref<T> object, void (T::*method)(Args...)) {
        return add(&*object, method);
    }

    // Adds a handler that lives as long as `owner`: skipped after the owner is destroyed.
    Id addFor(const Object& owner, Function fn) { return push(owner.lifetime(), {}, std::move(fn)); }

    // Removes the most recently added matching handler, as a delegate list does.
    template <class T>
    void remove(T* object, void (T::*method)(Args...)) {
        auto k = key(object, method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if ((*it)->key == k) {
                handlers_.erase(std::next(it).base());
                return;
            }
    }
    template <class T>
    void remove(Ref<T> object, void (T::*method)(Args...)) {
        if (auto* p = object.get()) remove(p, method);
    }
    void remove(Id id) {
        std::erase_if(handlers_, [id](const auto& h) { return h->id == id; });
    }
    // Removes every handler bound to this object.
    void removeAll(const void* object) {
        std::erase_if(handlers_, [object](const auto& h) { return h->key.object == object; });
    }
    void clear() { handlers_.clear(); }

    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    // A handler that throws is logged and the others still run.
    void raise(Args... args) const {
        prune();
        auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (h->owner && !*h->owner) continue;
            try {
                h->fn(args...);
            } catch (const std::exception& e) {
                logHandlerFailure(e.what());
            }
        }
    }
    void operator()(Args... args) const { raise(args...); }

private:
    struct Key {
        const void* object = nullptr;
        unsigned char method[sizeof(void(Object::*)()) * 2] = {};
        bool operator==(const Key& o) const {
            return object && object == o.object && std::memcmp(method, o.method, sizeof method) == 0;
        }
    };
    struct Handler {
        Id id;
        std::shared_ptr<bool> owner;
        Key key;
        Function fn;
    };

    template <class T, class M>
    static Key key(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key k;
        k.object = object;
        std::memcpy(k.method, &method, sizeof(M));
        return k;
    }

    // Handlers of destroyed objects go for good, so long-lived events do not grow.
    void prune() const {
        std::erase_if(handlers_, [](const auto& h) { return h->owner && !*h->owner; });
    }

    Id push(std::shared_ptr<bool> owner, Key k, Function fn) {
        prune();
        handlers_.push_back(
            std::make_shared<Handler>(Handler{++nextId_, std::move(owner), k, std::move(fn)}));
        return nextId_;
    }

    mutable std::vector<std::shared_ptr<Handler>> handlers_;
    Id nextId_ = 0;
};

} // namespace engine
