/*
 * Animates scene objects and plain numbers over time. A starter such as moveX stores a record
 * through add and hands back a TweenRef, which holds only an id and looks the record up again on
 * each setter call. update then advances the list: it uses up the delay, reads the start value if
 * none was set, eases the progress, writes the result and fires the callbacks. Ending a tween just
 * marks it done; the record is erased at the end of the outermost update, so indices stay valid
 * while callbacks run. Targets are bare pointers, so an object's tweens must be ended before it is
 * destroyed.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace tw {

// Maps progress to a blend factor. Input is clamped first, which keeps the square roots real, but
// the result may leave 0..1: the Back curves dip below 0 or pass 1, and OutElastic swings around
// 1.
float applyEase(Ease e, float t) {
    constexpr float kPi = 3.14159265f;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The halves meet at 0.5 and mirror each other: t = 0.25 gives 2 * 0.0625 = 0.125, and t =
        // 0.75 gives 1 - 0.25 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::InOutBack: {
            const float c2 = 1.70158f * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        }
        case Ease::OutBounce: {
            // n1 is d1 squared, so the first arc reaches exactly 1 at t = 1 / d1. Each later arc
            // is the same parabola shifted to its own low point and lifted, so that it also
            // touches 1 at both ends.
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
            if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
        case Ease::OutElastic: {
            // The formula does not land exactly on 1: at t = 1 it gives about 1.0005. Returning
            // the end points directly makes the tween finish on its target.
            if (t == 0 || t == 1) return t;
            const float c4 = (2 * kPi) / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    // The transparent comparator lets find take the string_view without building a std::string.
    // Matching is exact, including case.
    static const std::map<std::string, Ease, std::less<>> kNames = {
        {"linear", Ease::Linear},           {"easeInQuad", Ease::InQuad},
        {"easeOutQuad", Ease::OutQuad},     {"easeInOutQuad", Ease::InOutQuad},
        {"easeInCubic", Ease::InCubic},     {"easeOutCubic", Ease::OutCubic},
        {"easeInOutCubic", Ease::InOutCubic}, {"easeInCirc", Ease::InCirc},
        {"easeOutCirc", Ease::OutCirc},     {"easeInOutCirc", Ease::InOutCirc},
        {"easeInSine", Ease::InSine},       {"easeOutSine", Ease::OutSine},
        {"easeInOutSine", Ease::InOutSine}, {"easeInBack", Ease::InBack},
        {"easeOutBack", Ease::OutBack},     {"easeInOutBack", Ease::InOutBack},
        {"easeOutBounce", Ease::OutBounce}, {"easeOutElastic", Ease::OutElastic},
    };
    auto it = kNames.find(name);
    if (it == kNames.end()) return std::nullopt;
    return it->second;
}

// ---- handle ----

#define TW_TWEEN_SET(body)                                   \
    if (owner_)                                              \
        if (auto* t = owner_->findTween(id_)) { body; }      \
    return *this;

// Looking the tween up by id on each call matters because tweens_ may move its records when it
// grows. A default handle has no owner, so its setters fall through and return the handle itself.
TweenRef& TweenRef::setEase(Ease e) { TW_TWEEN_SET(t->ease = e) }
TweenRef& TweenRef::setDelay(float s) { TW_TWEEN_SET(t->delay = std::max(0.0f, s)) }
// The two loop modes exclude each other, so the last one set wins. A count of 1 plays there and
// back once; 0 does the same, and a negative count never runs out.
TweenRef& TweenRef::setLoopPingPong(int n) { TW_TWEEN_SET(t->pingPong = true; t->clampLoop = false; t->loops = n) }
// The count is the total number of passes: 2 plays the tween twice, while 1 and 0 both play it
// once.
TweenRef& TweenRef::setLoopClamp(int n) { TW_TWEEN_SET(t->clampLoop = true; t->pingPong = false; t->loops = n) }
TweenRef& TweenRef::setOnComplete(std::function<void()> fn) { TW_TWEEN_SET(t->onComplete = std::move(fn)) }
TweenRef& TweenRef::setOnUpdate(std::function<void(float)> fn) { TW_TWEEN_SET(t->onUpdate = std::move(fn)) }
TweenRef& TweenRef::setIgnoreTimeScale(bool on) { TW_TWEEN_SET(t->ignoreTimeScale = on) }
// Fills all three components, so it serves the single-number properties, which use x, as well as a
// uniform scale.
TweenRef& TweenRef::setFrom(float f) { TW_TWEEN_SET(t->from = Vec3(f, f, f); t->fromSet = true) }
TweenRef& TweenRef::setFrom(Vec3 f) { TW_TWEEN_SET(t->from = f; t->fromSet = true) }

#undef TW_TWEEN_SET

// ---- manager ----

TweenRef Tweens::add(SceneObject* target, Property prop, Vec3 to, float duration) {
    // The start value is not read here but on the first active update, so a delayed tween starts
    // from wherever the object is by then. Existing tweens on the same property are left running;
    // when both write in one update, the later entry in the list has the last word.
    Tween t{};
    t.id = nextId_++;
    t.target = target;
    t.prop = prop;
    t.to = to;
    t.duration = std::max(0.0f, duration);
    tweens_.push_back(std::move(t));
    return TweenRef(this, tweens_.back().id);
}

TweenRef Tweens::moveX(SceneObject& o, float to, float d) { return add(&o, Property::X, {to, 0, 0}, d); }
// Single-number properties carry their value in x whatever the axis; read and write do the mapping
// to the real field.
TweenRef Tweens::moveY(SceneObject& o, float to, float d) { return add(&o, Property::Y, {to, 0, 0}, d); }
TweenRef Tweens::moveZ(SceneObject& o, float to, float d) { return add(&o, Property::Z, {to, 0, 0}, d); }
TweenRef Tweens::move(SceneObject& o, Vec3 to, float d) { return add(&o, Property::Position, to, d); }
TweenRef Tweens::scale(SceneObject& o, Vec3 to, float d) { return add(&o, Property::Scale, to, d); }
TweenRef Tweens::rotate(SceneObject& o, float to, float d) { return add(&o, Property::Rotation, {to, 0, 0}, d); }
TweenRef Tweens::alpha(SceneObject& o, float to, float d) { return add(&o, Property::Alpha, {to, 0, 0}, d); }

TweenRef Tweens::value(float from, float to, float d, std::function<void(float)> onValue) {
    TweenRef r = add(nullptr, Property::Value, {to, 0, 0}, d);
    // Cannot be null, since add has just stored the record. The pointer holds only until the next
    // add.
    Tween* t = findTween(r.id());
    t->from = {from, 0, 0};
    t->fromSet = true;
    t->onValue = std::move(onValue);
    return r;
}

TweenRef Tweens::delayedCall(float delay, std::function<void()> fn) {
    // With zero duration the tween finishes in the same update in which its delay runs out, and
    // onComplete makes the call.
    TweenRef r = add(nullptr, Property::Delay, {}, 0);
    r.setDelay(delay).setOnComplete(std::move(fn));
    return r;
}

Tweens::Tween* Tweens::findTween(int id) {
    // Done records are skipped, so a cancelled tween counts as gone at once although it stays in
    // the list until update erases it.
    for (auto& t : tweens_)
        if (t.id == id && !t.done) return &t;
    return nullptr;
}
const Tweens::Tween* Tweens::findTween(int id) const {
    for (auto& t : tweens_)
        if (t.id == id && !t.done) return &t;
    return nullptr;
}

void Tweens::pause(int id) { if (auto* t = findTween(id)) t->paused = true; }
void Tweens::resume(int id) { if (auto* t = findTween(id)) t->paused = false; }
// Sets the mark only: onComplete is not called and the target keeps the value it had reached.
void Tweens::cancel(int id) { if (auto* t = findTween(id)) t->done = true; }
bool Tweens::isActive(int id) const { return findTween(id) != nullptr; }
bool Tweens::isPaused(int id) const {
    auto* t = findTween(id);
    return t && t->paused;
}

void Tweens::cancelAll(const SceneObject& obj) {
    for (auto& t : tweens_)
        if (t.target == &obj) t.done = true;
}

void Tweens::cancelUntargeted() {
    for (auto& t : tweens_)
        if (!t.target) t.done = true;
}

// Paused tweens and those still waiting out a delay count too.
bool Tweens::isTweening(const SceneObject& obj) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return !t.done && t.target == &obj; });
}

size_t Tweens::count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.done; });
}

float Tweens::readAlpha(SceneObject& obj) {
    // The canvas group takes precedence, as in writeAlpha, so a fade starts from the same value it
    // will drive. An object with none of these reads as fully opaque.
    if (auto* g = obj.getComponent<CanvasGroup>()) return g->alpha;
    if (auto* g = obj.getComponent<Graphic>()) return g->color.a;
    if (auto* s = obj.getComponent<SpriteRenderer>()) return s->color.a;
    return 1;
}

void Tweens::writeAlpha(SceneObject& obj, float a) {
    if (auto* g = obj.getComponent<CanvasGroup>()) {
        g->alpha = a;
        return;
    }
    bool any = false;
    // Without a group, each image and label on the object gets the same opacity, while readAlpha
    // takes its start from a single one. The sprite is touched only if no graphic was found.
    for (auto& c : obj.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            g->color.a = a;
            any = true;
        }
    }
    if (any) return;
    if (auto* s = obj.getComponent<SpriteRenderer>()) s->color.a = a;
}

Vec3 Tweens::read(const Tween& t) const {
    SceneObject* o = t.target;
    switch (t.prop) {
        case Property::X: return {o->transform.localPosition.x, 0, 0};
        case Property::Y: return {o->transform.localPosition.y, 0, 0};
        case Property::Z: return {o->transform.localPosition.z, 0, 0};
        case Property::Position: return o->transform.localPosition;
        case Property::Scale: return o->transform.localScale;
        case Property::Rotation: return {o->transform.localRotation, 0, 0};
        case Property::Alpha: return {readAlpha(*o), 0, 0};
        // Value and Delay tweens have no target, so they must end up here, where `o` is not
        // dereferenced.
        default: return t.from;
    }
}

void Tweens::write(Tween& t, Vec3 v) {
    SceneObject* o = t.target;
    switch (t.prop) {
        // Writing one axis leaves the others alone, so moveX and moveY can run together on one
        // object.
        case Property::X: o->transform.localPosition.x = v.x; break;
        case Property::Y: o->transform.localPosition.y = v.x; break;
        case Property::Z: o->transform.localPosition.z = v.x; break;
        case Property::Position: o->transform.localPosition = v; break;
        case Property::Scale: o->transform.localScale = v; break;
        case Property::Rotation: o->transform.localRotation = v.x; break;
        case Property::Alpha: writeAlpha(*o, v.x); break;
        case Property::Value: if (t.onValue) t.onValue(v.x); break;
        case Property::Delay: break;
    }
}

void Tweens::update(float dt, float unscaledDt) {
    // Counts nested calls: if a callback runs update again, the inner call must not erase records
    // the outer loop still indexes.
    ++updating_;
    // Tweens added by completion actions start on the next update.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = &tweens_[i];
        if (t->done || t->paused) continue;
        float step = t->ignoreTimeScale ? unscaledDt : dt;
        if (t->delay > 0) {
            // With 0.05 s of delay left and a step of 0.08 s, the delay falls to -0.03 and the
            // tween starts with 0.03 s already played.
            t->delay -= step;
            if (t->delay > 0) continue;
            step = -t->delay;  // carry what is left of the frame into the tween
            t->delay = 0;
        }
        if (!t->started) {
            t->started = true;
            if (!t->fromSet) t->from = read(*t);
        }
        t->elapsed += step;
        // The small margin absorbs rounding in the summed steps, so a tween does not need one more
        // update for a tiny remainder.
        bool finished = t->elapsed + 1e-6f >= t->duration;
        float u = t->duration > 0 ? std::min(1.0f, t->elapsed / t->duration) : 1.0f;
        if (finished) u = 1;
        // The way back runs the same curve in reverse: with InQuad, u = 0.25 becomes 0.75 and
        // gives 0.5625.
        float k = applyEase(t->ease, t->forward ? u : 1 - u);
        write(*t, lerp(t->from, t->to, k));
        if (t->onUpdate) {
            // The callback may add tweens and so move the records. Calling a copy keeps the
            // running function alive, and `t` is fetched again by index afterwards.
            auto fn = t->onUpdate;
            fn(k);
            t = &tweens_[i];
        }
        if (!finished) continue;
        if (t->pingPong || t->clampLoop) {
            // A ping-pong trip ends only after the backward leg, so the forward leg never uses up
            // a loop.
            bool endOfTrip = t->clampLoop || !t->forward;
            if (t->pingPong) t->forward = !t->forward;
            if (endOfTrip && t->loops > 0) --t->loops;
            if (!(endOfTrip && t->loops == 0)) {
                // Time past the end of a leg is dropped; the next leg starts from zero on the next
                // update.
                t->elapsed = 0;
                continue;
            }
        }
        // Marked before the callback, so code in onComplete already sees this tween as inactive.
        t->done = true;
        if (t->onComplete) {
            auto fn = std::move(t->onComplete);
            fn();  // may add tweens: `t` is not used after this
        }
    }
    --updating_;
    if (updating_ == 0) std::erase_if(tweens_, [](const Tween& t) { return t.done; });
}

}  // namespace tw
