#pragma once
// Tweening: move along x, y, z or to a position, scale, rotate, fade, or drive a value, over a
// duration with a named easing curve, an optional delay, ping-pong loops, pause and resume by
// handle, and a completion action. Tweens run on game time unless told to ignore the time
// scale. Positions, scales and rotations are the object's local ones (for an interface object,
// its anchored position).
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace tw {

class SceneObject;

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    OutBounce, OutElastic,
};

float applyEase(Ease ease, float t);
// "linear", "easeInOutQuad", "easeOutCirc", ... ; nullopt for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

class Tweens;

// A handle to a tween; setters chain. Calls on a finished tween do nothing.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(Tweens* owner, int id) : owner_(owner), id_(id) {}
    int id() const { return id_; }
    TweenRef& setEase(Ease e);
    TweenRef& setDelay(float seconds);
    TweenRef& setLoopPingPong(int roundTrips = -1);  // -1: for ever
    TweenRef& setLoopClamp(int repeats = -1);         // restart from the start each time
    TweenRef& setOnComplete(std::function<void()> fn);
    TweenRef& setOnUpdate(std::function<void(float)> fn);
    TweenRef& setIgnoreTimeScale(bool ignore = true);
    TweenRef& setFrom(float from);
    TweenRef& setFrom(Vec3 from);

private:
    Tweens* owner_ = nullptr;
    int id_ = 0;
};

class Tweens {
public:
    enum class Property { X, Y, Z, Position, Scale, Rotation, Alpha, Value, Delay };

    TweenRef moveX(SceneObject& obj, float to, float duration);
    TweenRef moveY(SceneObject& obj, float to, float duration);
    TweenRef moveZ(SceneObject& obj, float to, float duration);
    TweenRef move(SceneObject& obj, Vec3 to, float duration);
    TweenRef scale(SceneObject& obj, Vec3 to, float duration);
    TweenRef rotate(SceneObject& obj, float toDegrees, float duration);
    // Opacity of the object's canvas group, or else of its image, label or sprite.
    TweenRef alpha(SceneObject& obj, float to, float duration);
    TweenRef value(float from, float to, float duration, std::function<void(float)> onValue);
    TweenRef delayedCall(float delay, std::function<void()> fn);

    void pause(int id);
    void resume(int id);
    void cancel(int id);
    void cancelAll(const SceneObject& obj);
    // Ends the tweens that drive no object (values and delayed calls). Their actions reach into
    // the scene that started them, so a scene load ends them with that scene.
    void cancelUntargeted();
    bool isActive(int id) const;
    bool isPaused(int id) const;
    bool isTweening(const SceneObject& obj) const;
    size_t count() const;

    void update(float dt, float unscaledDt);

    // Reads and writes the opacity the alpha tween drives; public for the interface code.
    static float readAlpha(SceneObject& obj);
    static void writeAlpha(SceneObject& obj, float a);

private:
    friend class TweenRef;
    struct Tween {
        int id;
        SceneObject* target;
        Property prop;
        Vec3 from, to;
        bool fromSet = false;
        float duration;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        int loops = 0;  // round trips or repeats left; -1 for ever
        bool pingPong = false;
        bool clampLoop = false;
        bool forward = true;
        bool started = false;
        bool paused = false;
        bool ignoreTimeScale = false;
        bool done = false;
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
        std::function<void(float)> onValue;
    };
    TweenRef add(SceneObject* target, Property prop, Vec3 to, float duration);
    Tween* findTween(int id);
    const Tween* findTween(int id) const;
    Vec3 read(const Tween& t) const;
    void write(Tween& t, Vec3 v);

    std::vector<Tween> tweens_;
    int nextId_ = 1;
    int updating_ = 0;
};

}  // namespace tw
