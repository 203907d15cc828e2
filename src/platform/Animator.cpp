/*
 * Advances a clock through the current named state and hands that state's apply function its
 * progress from 0 to 1. Control moves to another state through play, whether called directly, by a
 * matching trigger, or when a finished non-looping state names its next.
 */
#include "platform/Animator.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void Animator::addState(const std::string& name, State state) {
    State& added = states_[name] = std::move(state);
    if (current_.empty()) current_ = name;
    if (name == current_) currentStateData_ = &added;
}

void Animator::addTransition(const std::string& from, const std::string& trigger,
                             const std::string& to) {
    transitions_.push_back({from, trigger, to});
}

void Animator::play(const std::string& name) {
    if (!states_.count(name)) return;  // an unknown state name changes nothing
    current_ = name;
    t_ = 0;
    auto& s = states_[name];
    currentStateData_ = &s;
    if (s.apply) s.apply(object(), 0);
}

void Animator::setTrigger(const std::string& trigger) {
    // The first match in order of adding wins; the search ends there because play may have changed
    // current_.
    for (auto& tr : transitions_)
        if ((tr.from == "*" || tr.from == current_) && tr.trigger == trigger) {
            play(tr.to);
            return;
        }
}

void Animator::update() {
    if (!currentStateData_) return;
    State& s = *currentStateData_;
    auto& time = Engine::get().time();
    t_ += s.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    float d = s.duration > 0 ? s.duration : 1;
    if (t_ >= d) {
        if (s.loop) {
            // Keeps the overshoot: 1.3 seconds into a 1 second loop resumes at 0.3.
            t_ = std::fmod(t_, d);
        } else {
            // A long frame can jump past the end, so progress 1 is applied explicitly.
            if (s.apply) s.apply(object(), 1);
            if (!s.next.empty() && states_.count(s.next)) {
                play(s.next);
            } else {
                t_ = d;
            }
            return;
        }
    }
    if (s.apply) s.apply(object(), t_ / d);
}

}  // namespace tw
