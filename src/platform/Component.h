#pragma once
// A behaviour attached to a scene object. Lifecycle, in order: awake() when the object first
// becomes active, onEnable() each time it becomes active and enabled, start() before its first
// update, update() every frame while active and enabled, lateUpdate() after the frame's routines
// and tweens, onDisable() when it stops being active and enabled, onDestroy() before it goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Routine.h"

namespace tw {

class SceneObject;
class Scene;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    bool attached() const { return object_ != nullptr; }
    // Increases with each component added to its scene (object by object after a scene change).
    uint64_t registrationOrder() const { return seq_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; it runs at once until its first wait.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Repeating timed call on game time: first after `delay`, then every `interval` seconds.
    void invokeRepeating(const std::string& name, float delay, float interval,
                         std::function<void()> fn);
    // One call after `delay` seconds of game time.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelAllInvokes();
    bool isInvoking(const std::string& name) const;

    // A token that expires with this component, so that holders of a plain pointer (event
    // channels, tween callbacks) can tell whether it is still alive.
    std::weak_ptr<void> lifeToken() const { return life_; }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The bare versions tell the scene that this class has nothing to do in the pass, so
    // that it is left out of that pass from then on.
    virtual void update() { noUpdate_ = true; }
    virtual void lateUpdate() { noLateUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool liveEnabled_ = false;  // onEnable has run without a matching onDisable
    bool destroyed_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool queuedForStart_ = false;
    bool inUpdates_ = false, inLateUpdates_ = false;
    uint64_t seq_ = 0;  // registration order within its scene
    // Marks it enabled (onEnable still to call) and queues its start.
    void becomeLive();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tw
