#pragma once
// Every living instance of a class that others look up each frame (customers, canvases), kept
// in creation order, so that finding them never means searching the whole scene. A class joins
// by holding a `LiveEntry<Itself> liveEntry{this};` member and declaring
// `static constexpr bool kLiveListed = true;`; the scene's finds then read the list.
#include <algorithm>
#include <vector>

namespace tw {

template <class T>
class LiveList {
public:
    // All instances in every scene, including ones not yet attached or on inactive objects.
    static const std::vector<T*>& all() { return items(); }

private:
    template <class U>
    friend class LiveEntry;
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

template <class T>
class LiveEntry {
public:
    explicit LiveEntry(T* owner) : owner_(owner) { LiveList<T>::items().push_back(owner); }
    ~LiveEntry() {
        auto& v = LiveList<T>::items();
        // Most go in the order they came; search from the back for the newest first.
        auto it = std::find(v.rbegin(), v.rend(), owner_);
        if (it != v.rend()) v.erase(std::next(it).base());
    }
    LiveEntry(const LiveEntry&) = delete;
    LiveEntry& operator=(const LiveEntry&) = delete;

private:
    T* owner_;
};

}  // namespace tw
