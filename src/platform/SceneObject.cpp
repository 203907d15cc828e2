#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace tw {
namespace {
int gNextObjectId = 1;

Vec3 rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), id_(gNextObjectId++) {}

SceneObject::~SceneObject() {
    if (auto* e = Engine::tryGet()) e->tweens().cancelAll(*this);
    // Components go first (in reverse), while the object is still whole.
    dying_ = true;
    lookups_.clear();
    while (!components_.empty()) components_.pop_back();
}

void SceneObject::setParent(SceneObject* parent) {
    if (parent == parent_ || parent == this) return;
    bool wasActive = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActivation(nowActive);
}

void SceneObject::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    index = std::min(index, sib.size());
    sib.insert(sib.begin() + static_cast<long>(index), this);
}

SceneObject* SceneObject::findChild(const std::string& childName) const {
    for (auto* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool on) {
    if (active_ == on) return;
    bool wasActive = activeInHierarchy();
    active_ = on;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActivation(nowActive);
}

void SceneObject::propagateActivation(bool becameActive) {
    // Callbacks may add components: walk by index over the ones present now.
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        // A callback that switched the object off again ends its activation there: nothing
        // after it wakes on an object that is not active.
        if (becameActive && !activeInHierarchy()) return;
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (becameActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            if (c->enabled_ && !c->liveEnabled_ && activeInHierarchy()) {
                c->becomeLive();
                c->onEnable();
            }
        } else if (c->liveEnabled_) {
            c->liveEnabled_ = false;
            c->onDisable();
            // Routines belong to live objects: deactivation ends them.
            if (auto* e = Engine::tryGet()) e->scheduler().stopAll(c);
        }
    }
    // The children as they were when this began, though a handler may add or remove some: held
    // on one stack that nested activations share, so that a change of activation allocates
    // nothing once the stack has grown to the deepest tree.
    static std::vector<SceneObject*> kids;
    const size_t from = kids.size();
    kids.insert(kids.end(), children_.begin(), children_.end());
    const size_t to = kids.size();
    struct Unwind {
        size_t from;
        ~Unwind() { kids.resize(from); }
    } unwind{from};
    for (size_t i = from; i < to; ++i)
        if (kids[i]->active_) kids[i]->propagateActivation(becameActive);
}

Vec3 SceneObject::worldScale() const {
    Vec3 s = transform.localScale;
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        s.x *= p->transform.localScale.x;
        s.y *= p->transform.localScale.y;
        s.z *= p->transform.localScale.z;
    }
    return s;
}

Vec3 SceneObject::worldPosition() const {
    Vec3 p = transform.localPosition;
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        Vec3 s = o->transform.localScale;
        p = {p.x * s.x, p.y * s.y, p.z * s.z};
        p = rotate(p, o->transform.localRotation);
        p = p + o->transform.localPosition;
    }
    return p;
}

void SceneObject::setWorldPosition(Vec3 world) {
    if (!parent_) {
        transform.localPosition = world;
        return;
    }
    // Undo the parents' transforms from the root down.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = parent_; o; o = o->parent_) chain.push_back(o);
    Vec3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SceneObject* o = *it;
        p = p - o->transform.localPosition;
        p = rotate(p, -o->transform.localRotation);
        Vec3 s = o->transform.localScale;
        p = {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
    }
    transform.localPosition = p;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    lookups_.clear();
    scene_->registerComponent(raw);
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->awake();
        if (raw->enabled_ && !raw->liveEnabled_ && activeInHierarchy()) {
            raw->becomeLive();
            raw->onEnable();
        }
    }
}

}  // namespace tw
