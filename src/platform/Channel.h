#pragma once
// One named notification channel of an event hub. Subscribe appends a handler; unsubscribe
// removes the last entry that matches the same target object and method; raise calls a
// snapshot of the list in order (a handler that subscribes or unsubscribes during a raise does
// not change that raise) and does nothing when the list is empty. A handler whose component has
// gone is skipped instead of being called on a dead object.
#include <array>
#include <cstdint>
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
        Entry e{target, keyOf(method), lifeOf(target), true, &callMethod<T>, nullptr};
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
        entries_.push_back(Entry{owner, k, {}, false, nullptr, std::make_shared<Fn>(std::move(fn))});
    }
    void unsubscribe(const void* owner, int key) {
        MethodKey k{};
        std::memcpy(k.data(), &key, sizeof key);
        removeLast(owner, k);
    }

    // Calls the list as it stood when the raise began, without copying it: entries added
    // meanwhile lie past the count taken at the start, and ones removed meanwhile are only
    // marked, with the moment of their removal, until no raise is under way.
    void raise(Args... args) const {
        if (entries_.empty()) return;
        const uint64_t began = ++clock_;
        struct Depth {
            const Channel& c;
            explicit Depth(const Channel& ch) : c(ch) { ++c.raising_; }
            ~Depth() {
                if (--c.raising_ == 0 && c.marked_ > 0) c.sweep();
            }
        } depth(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = entries_[i];
            if (e.removedAt != 0 && e.removedAt < began) continue;
            if (e.tracked && e.life.expired()) continue;
            // The handler may add entries, moving the list: what it needs is taken first.
            if (e.method) {
                auto call = e.method;
                const void* target = e.target;
                const MethodKey key = e.key;
                call(target, key, args...);
            } else {
                std::shared_ptr<Fn> fn = e.fn;
                (*fn)(args...);
            }
        }
    }
    void operator()(Args... args) const { raise(args...); }

    size_t size() const { return entries_.size() - marked_; }
    bool empty() const { return size() == 0; }
    void clear() {
        if (raising_ == 0) {
            entries_.clear();
            marked_ = 0;
            return;
        }
        const uint64_t now = ++clock_;
        for (auto& e : entries_)
            if (e.removedAt == 0) {
                e.removedAt = now;
                ++marked_;
            }
    }

private:
    using MethodKey = std::array<unsigned char, 32>;
    using Call = void (*)(const void* target, const MethodKey& key, Args... args);
    struct Entry {
        const void* target;
        MethodKey key;
        std::weak_ptr<void> life;
        bool tracked;
        Call method;              // a component's method, called through its key
        std::shared_ptr<Fn> fn;   // or a free handler, shared so that a raise holds it safely
        uint64_t removedAt = 0;   // when it was unsubscribed during a raise; 0 while it stands
    };
    template <class M>
    static MethodKey keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey k{};
        std::memcpy(k.data(), &method, sizeof method);
        return k;
    }
    template <class T>
    static void callMethod(const void* target, const MethodKey& key, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, key.data(), sizeof method);
        (static_cast<T*>(const_cast<void*>(target))->*method)(args...);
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
            if (it->removedAt == 0 && it->target == target && it->key == key) {
                if (raising_ > 0) {
                    it->removedAt = ++clock_;
                    ++marked_;
                } else {
                    entries_.erase(std::next(it).base());
                }
                return;
            }
        }
    }
    void sweep() const {
        std::erase_if(entries_, [](const Entry& e) { return e.removedAt != 0; });
        marked_ = 0;
    }
    mutable std::vector<Entry> entries_;
    mutable uint64_t clock_ = 0;
    mutable int raising_ = 0;
    mutable size_t marked_ = 0;
};

}  // namespace tw
