/*
 * Keeps a component's live state in step with its enabled flag and its object's activity, and
 * hands routines and timed calls to the engine's scheduler with the component itself as their
 * owner.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

Component::~Component() {
    // The engine pointer is null once the engine is destroyed, and a component may go later than
    // that.
    if (auto* e = Engine::tryGet()) e->scheduler().forget(this);
}

Scene& Component::scene() const { return object_->scene(); }

void Component::setEnabled(bool on) {
    enabled_ = on;
    // On an inactive object only the flag changes; no callback runs.
    if (!object_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (on && !liveEnabled_) {
        if (!awoken_) {
            awoken_ = true;
            awake();
        }
        // Live before onEnable(), so that isActiveAndEnabled() is already true inside it;
        // repeating setEnabled(true) afterwards does nothing.
        becomeLive();
        onEnable();
    } else if (!on && liveEnabled_) {
        liveEnabled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const { return liveEnabled_; }

void Component::becomeLive() {
    liveEnabled_ = true;
    if (object_) object_->scene().queueStart(this);
}

// A disabled component can still start one while its object is active, as can awake(), which runs
// before the component is live; otherwise the routine is dropped.
void Component::startRoutine(Routine routine) {
    // A routine cannot start on an inactive object, as it would never be resumed.
    if (!liveEnabled_ && !(object_ && object_->activeInHierarchy())) return;
    Engine::get().scheduler().start(this, std::move(routine));
}

void Component::stopAllRoutines() { Engine::get().scheduler().stopAll(this); }

void Component::invokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> fn) {
    Engine::get().scheduler().invoke(this, name, delay, interval, true, std::move(fn));
}

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
    Engine::get().scheduler().invoke(this, name, delay, 0, false, std::move(fn));
}

void Component::cancelInvoke(const std::string& name) {
    Engine::get().scheduler().cancelInvoke(this, name);
}

void Component::cancelAllInvokes() { Engine::get().scheduler().cancelAllInvokes(this); }

bool Component::isInvoking(const std::string& name) const {
    return Engine::get().scheduler().isInvoking(this, name);
}

}  // namespace tw
