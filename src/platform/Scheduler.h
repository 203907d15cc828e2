#pragma once
// Runs the timed routines and repeating timed calls of every component, on the game clock.
#include <functional>
#include <string>
#include <vector>

#include "platform/GameTime.h"
#include "platform/Routine.h"

namespace tw {

class Component;

class Scheduler {
public:
    explicit Scheduler(const GameTime& time) : time_(time) {}
    ~Scheduler();

    void start(Component* owner, Routine routine);
    void stopAll(const Component* owner);
    size_t routineCount(const Component* owner) const;

    void invoke(Component* owner, const std::string& name, float delay, float interval,
                bool repeat, std::function<void()> fn);
    void cancelInvoke(const Component* owner, const std::string& name);
    void cancelAllInvokes(const Component* owner);
    bool isInvoking(const Component* owner, const std::string& name) const;

    // Resumes the routines whose waits are over, and fires due timed calls.
    void runTimed();
    // Resumes the routines waiting for the end of the frame.
    void runEndOfFrame();
    // Forgets everything owned by a component that is going away.
    void forget(const Component* owner);

private:
    struct Entry {
        Component* owner;
        Routine::Handle handle;
        bool dead = false;
    };
    struct Timed {
        Component* owner;
        std::string name;
        double due;
        float interval;
        bool repeat;
        std::function<void()> fn;
        bool dead = false;
    };
    void resume(size_t index);
    void arm(Entry& e);
    void sweep();

    const GameTime& time_;
    std::vector<Entry> entries_;
    std::vector<Timed> timed_;
    int running_ = 0;  // nesting depth of resumes, to defer destroying handles
};

}  // namespace tw
