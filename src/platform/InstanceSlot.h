#pragma once
// The one live instance of a class, reachable as T::GET. A component claims the slot when it
// wakes and lets it go when it is destroyed, but only if the slot still points at itself, so a
// newer instance that already took over is never cleared by an old one going away.
namespace tw {

template <class T>
class InstanceSlot {
public:
    static inline T* GET = nullptr;

protected:
    // Makes this object the class's live instance.
    void claimSlot() { GET = static_cast<T*>(this); }
    // Empties the slot if this object still holds it.
    void releaseSlot() {
        if (GET == static_cast<T*>(this)) GET = nullptr;
    }
};

}  // namespace tw
