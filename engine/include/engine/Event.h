#pragma once
// Multicast events: subscribe, unsubscribe an equal callback, invoke in subscription order.
//
// A callback bound to a component holds a weak handle to it, so a component destroyed
// without unsubscribing is skipped instead of called through a dangling pointer.

#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;

    Callback(void (*function)(Args...)) : thunk_(&CallFunction) {
        static_assert(sizeof(function) <= sizeof(method_));
        std::memcpy(method_, &function, sizeof(function));
    }

    template <class T>
    Callback(T* target, void (T::*method)(Args...)) : thunk_(&CallMethod<T>) {
        static_assert(sizeof(method) <= sizeof(method_));
        std::memcpy(method_, &method, sizeof(method));
        if constexpr (std::is_base_of_v<Component, T>) {
            component_ = detail::IdOf(static_cast<const Component*>(target));
        } else {
            target_ = target;
        }
    }

    explicit operator bool() const { return thunk_ != nullptr; }

    void operator()(Args... args) const {
        if (thunk_) thunk_(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return thunk_ == other.thunk_ && target_ == other.target_ &&
               component_ == other.component_ &&
               std::memcmp(method_, other.method_, sizeof(method_)) == 0;
    }

private:
    static void CallFunction(const Callback& self, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, self.method_, sizeof(function));
        function(std::forward<Args>(args)...);
    }

    template <class T>
    static void CallMethod(const Callback& self, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, self.method_, sizeof(method));
        T* target;
        if constexpr (std::is_base_of_v<Component, T>) {
            target = static_cast<T*>(detail::ResolveComponent(self.component_));
            if (!target) return;
        } else {
            target = static_cast<T*>(self.target_);
        }
        (target->*method)(std::forward<Args>(args)...);
    }

    void (*thunk_)(const Callback&, Args...) = nullptr;
    void* target_ = nullptr;
    HandleId component_;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
};

template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        Subscribe(Handler(target, method));
    }

    // Removes the most recent equal subscription, as a multicast delegate does.
    void Unsubscribe(const Handler& handler) {
        for (size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i] == handler) {
                if (invoking_ > 0) {
                    handlers_[i] = Handler{};  // compacted when the outermost invoke ends
                } else {
                    handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        Unsubscribe(Handler(target, method));
    }

    // Calls every handler subscribed when the invoke began, in order. Handlers may subscribe
    // and unsubscribe while it runs; one unsubscribed before its turn is not called.
    void Invoke(Args... args) {
        // A handler may throw and the engine catches it further up and goes on; the depth
        // must still come back down, or unsubscribed handlers would never be compacted away
        // and the list would grow for the rest of the game.
        struct Depth {
            Event& event;
            explicit Depth(Event& e) : event(e) { ++event.invoking_; }
            ~Depth() {
                if (--event.invoking_ == 0) {
                    std::erase_if(event.handlers_, [](const Handler& h) { return !h; });
                }
            }
        } depth(*this);
        size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers_[i]) handlers_[i](args...);
        }
    }

    void Clear() {
        if (invoking_ > 0) {
            for (auto& h : handlers_)
                h = Handler{};
        } else {
            handlers_.clear();
        }
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& h : handlers_)
            n += h ? 1 : 0;
        return n;
    }

private:
    std::vector<Handler> handlers_;
    int invoking_ = 0;
};

}  // namespace engine
