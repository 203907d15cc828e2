#pragma once
// A behaviour attached to a scene object. Lifecycle, in order: awake() when the object first
// becomes active, onEnable() each time it becomes active and enabled, start() before its first
// update, update() every frame while active and enabled, lateUpdate() after the frame's routines
// and tweens, onDisable() when it stops being active and enabled, onDestroy() before it goes.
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
    virtual void update() {}
    virtual void lateUpdate() {}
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
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tw
