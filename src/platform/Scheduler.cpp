#include "platform/Scheduler.h"

#include <algorithm>

namespace tw {
namespace {
// Waits are compared with a little slack so that 600 steps of 1/60 s count as 10 s.
constexpr double kSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

void Scheduler::arm(Entry& e) {
    auto& p = e.handle.promise();
    if (p.waitKind == WaitKind::GameSeconds) p.waitUntil = time_.time + p.waitSeconds;
    if (p.waitKind == WaitKind::RealSeconds) p.waitUntil = time_.realTime + p.waitSeconds;
}

void Scheduler::resume(size_t index) {
    auto h = entries_[index].handle;
    ++running_;
    h.promise().waitKind = WaitKind::None;
    h.resume();
    --running_;
    // The routine may have started others, which can move the entries: look it up again.
    Entry& e = entries_[index];
    if (h.promise().done) {
        e.dead = true;
    } else {
        arm(e);
    }
}

void Scheduler::start(Component* owner, Routine routine) {
    auto h = routine.release();
    if (!h) return;
    entries_.push_back({owner, h});
    // Resume by index: the routine may start others, which can reallocate the vector.
    size_t index = entries_.size() - 1;
    ++running_;
    h.resume();
    --running_;
    Entry& e = entries_[index];
    if (h.promise().done)
        e.dead = true;
    else
        arm(e);
    if (running_ == 0) sweep();
}

void Scheduler::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.dead = true;
    if (running_ == 0) sweep();
}

size_t Scheduler::routineCount(const Component* owner) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.owner == owner && !e.dead; });
}

void Scheduler::invoke(Component* owner, const std::string& name, float delay, float interval,
                       bool repeat, std::function<void()> fn) {
    timed_.push_back({owner, name, time_.time + delay, interval, repeat, std::move(fn)});
}

void Scheduler::cancelInvoke(const Component* owner, const std::string& name) {
    for (auto& t : timed_)
        if (t.owner == owner && t.name == name) t.dead = true;
}

void Scheduler::cancelAllInvokes(const Component* owner) {
    for (auto& t : timed_)
        if (t.owner == owner) t.dead = true;
}

bool Scheduler::isInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(timed_.begin(), timed_.end(), [&](const Timed& t) {
        return !t.dead && t.owner == owner && t.name == name;
    });
}

void Scheduler::runTimed() {
    ++running_;  // nothing is erased while we walk the lists
    // Routines first, in the order they were started; ones started now wait for next frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead) continue;
        auto& p = entries_[i].handle.promise();
        bool due = false;
        switch (p.waitKind) {
            case WaitKind::GameSeconds: due = time_.time + kSlack >= p.waitUntil; break;
            case WaitKind::RealSeconds: due = time_.realTime + kSlack >= p.waitUntil; break;
            case WaitKind::NextFrame: due = true; break;
            default: break;
        }
        if (due) resume(i);
    }
    // Timed calls: a repeating call fires at most once per frame.
    size_t tcount = timed_.size();
    for (size_t i = 0; i < tcount; ++i) {
        if (timed_[i].dead || time_.time + kSlack < timed_[i].due) continue;
        if (timed_[i].repeat) {
            timed_[i].due += std::max(timed_[i].interval, 1e-4f);
        } else {
            timed_[i].dead = true;
        }
        auto fn = timed_[i].fn;  // the call may add timed calls
        fn();
    }
    --running_;
    sweep();
}

void Scheduler::runEndOfFrame() {
    ++running_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead) continue;
        if (entries_[i].handle.promise().waitKind == WaitKind::EndOfFrame) resume(i);
    }
    --running_;
    sweep();
}

void Scheduler::forget(const Component* owner) {
    stopAll(owner);
    cancelAllInvokes(owner);
    if (running_ == 0) sweep();
}

void Scheduler::sweep() {
    if (running_ != 0) return;
    for (auto& e : entries_)
        if (e.dead && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    std::erase_if(timed_, [](const Timed& t) { return t.dead; });
}

}  // namespace tw
