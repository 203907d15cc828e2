#pragma once
// One named notification channel of an event hub. Subscribe appends a handler; unsubscribe
// removes the last entry that matches the same target object and method; raise calls a
// snapshot of the list in order (a handler that subscribes or unsubscribes during a raise does
// not change that raise) and does nothing when the list is empty. A handler whose component has
// gone is skipped instead of being called on a dead object.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Component.h"

namespace tw {

template <class... Args>
class Channel {
public:
    using Fn = std::function<void(Args...)>;

    // A method of a component.
    template <class T>
    void subscribe(T* target, void (T::*method)(Args...)) {
        Entry e{target, keyOf(method), lifeOf(target), true, [target, method](Args... a) {
                    (target->*method)(a...);
                }};
        entries_.push_back(std::move(e));
    }
    template <class T>
    void unsubscribe(T* target, void (T::*method)(Args...)) {
        removeLast(target, keyOf(method));
    }

    // A free handler identified by an owner pointer and a key of the caller's choosing.
    void subscribe(const void* owner, int key, Fn fn) {
        MethodKey k{};
        std::memcpy(k.data(), &key, sizeof key);
        entries_.push_back(Entry{owner, k, {}, false, std::move(fn)});
    }
    void unsubscribe(const void* owner, int key) {
        MethodKey k{};
        std::memcpy(k.data(), &key, sizeof key);
        removeLast(owner, k);
    }

    void raise(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e.tracked && e.life.expired()) continue;
            e.fn(args...);
        }
    }
    void operator()(Args... args) const { raise(args...); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

private:
    using MethodKey = std::array<unsigned char, 32>;
    struct Entry {
        const void* target;
        MethodKey key;
        std::weak_ptr<void> life;
        bool tracked;
        Fn fn;
    };
    template <class M>
    static MethodKey keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey k{};
        std::memcpy(k.data(), &method, sizeof method);
        return k;
    }
    template <class T>
    static std::weak_ptr<void> lifeOf(T* target) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return target->lifeToken();
        } else {
            return {};
        }
    }
    void removeLast(const void* target, const MethodKey& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->target == target && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }
    std::vector<Entry> entries_;
};

}  // namespace tw
