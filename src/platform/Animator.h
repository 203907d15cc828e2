#pragma once
// Animation states played by name, and named triggers that move from one state to another.
// A state applies itself to the object from a normalised time; a state that does not loop
// moves on to its `next` state (if any) when it ends.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tw {

class Animator : public Component {
public:
    struct State {
        float duration = 1;
        bool loop = true;
        std::function<void(SceneObject&, float t)> apply;  // t in 0..1
        std::string next;
        bool useUnscaledTime = false;
    };

    void addState(const std::string& name, State state);
    // `from` may be "*" for any state.
    void addTransition(const std::string& from, const std::string& trigger, const std::string& to);
    void play(const std::string& name);
    void setTrigger(const std::string& trigger);
    const std::string& currentState() const { return current_; }
    bool hasState(const std::string& name) const { return states_.count(name) != 0; }
    float stateTime() const { return t_; }

protected:
    void update() override;

private:
    struct Transition {
        std::string from, trigger, to;
    };
    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    // The state named current_, found once when it is entered rather than by name every frame
    // (states are never removed, so it stays where the map put it).
    State* currentStateData_ = nullptr;
    float t_ = 0;
};

}  // namespace tw
