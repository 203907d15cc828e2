#include "platform/Scene.h"

#include <algorithm>
#include <unordered_set>

namespace tw {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    tearingDown_ = true;
    // By index: a last call may still add an object or a component, which then has its own
    // last calls in turn.
    for (size_t i = 0; i < objects_.size(); ++i)
        for (size_t k = 0; k < objects_[i]->components_.size(); ++k) {
            Component* c = objects_[i]->components_[k].get();
            if (c->destroyed_) continue;
            if (c->liveEnabled_) {
                c->liveEnabled_ = false;
                c->onDisable();
            }
            c->destroyed_ = true;
            c->onDestroy();
        }
    for (auto& o : objects_) {
        o->parent_ = nullptr;
        o->children_.clear();
    }
    components_.clear();
    updates_.list.clear();
    lateUpdates_.list.clear();
    startQueue_.clear();
    // Newest first, so that nothing outlives what it was built after.
    while (!objects_.empty()) objects_.pop_back();
}

SceneObject& Scene::createObject(const std::string& name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, name));
    SceneObject& o = *objects_.back();
    if (parent) o.setParent(parent);
    return o;
}

SceneObject& Scene::instantiate(const Template& tmpl, const std::string& name,
                                SceneObject* parent) {
    SceneObject& o = createObject(name, parent);
    if (tmpl) tmpl(o);
    return o;
}

void Scene::destroy(SceneObject& obj) {
    if (obj.pendingDestroy_) return;
    obj.pendingDestroy_ = true;
    hasPendingDestroy_ = true;
    for (auto* ch : obj.children_) destroy(*ch);
}

SceneObject* Scene::find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->pendingDestroy() && o->name == name) return o.get();
    return nullptr;
}

namespace {
bool bySeq(const Component* a, const Component* b) { return a->registrationOrder() < b->registrationOrder(); }
}  // namespace

void Scene::registerComponent(Component* c) {
    c->seq_ = nextSeq_++;
    components_.push_back(c);
    if (c->started_ && c->liveEnabled_) joinPasses(c);
}

void Scene::queueStart(Component* c) {
    if (c->queuedForStart_ || c->destroyed_) return;
    if (c->started_) {
        joinPasses(c);
        return;
    }
    c->queuedForStart_ = true;
    startQueue_.push_back(c);
}

void Scene::Pass::join(Component* c) {
    auto at = std::upper_bound(list.begin(), list.end(), c, bySeq);
    size_t index = static_cast<size_t>(at - list.begin());
    list.insert(at, c);
    // Keep the walk on the component it is calling.
    if (walking && index <= cursor) ++cursor;
}

// Started, enabled components take part in the passes at their place in registration order;
// ones on inactive objects are not walked at all.
void Scene::joinPasses(Component* c) {
    if (!c->noUpdate_ && !c->inUpdates_) {
        c->inUpdates_ = true;
        updates_.join(c);
    }
    if (!c->noLateUpdate_ && !c->inLateUpdates_) {
        c->inLateUpdates_ = true;
        lateUpdates_.join(c);
    }
}

// Starts run in registration order, as if the pass walked every component: one enabled during
// the pass by an earlier one's start() starts in the same pass when it comes later in that
// order, and waits for the next frame when it comes earlier or was created during the pass.
void Scene::runStarts() {
    if (startQueue_.empty()) return;
    std::sort(startQueue_.begin(), startQueue_.end(), bySeq);
    const uint64_t limit = nextSeq_;
    uint64_t cursor = 0;
    startKeep_.clear();
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (c->seq_ < cursor || c->seq_ >= limit) {
            startKeep_.push_back(c);
            continue;
        }
        cursor = c->seq_;
        c->queuedForStart_ = false;
        if (c->destroyed_ || c->started_ || !c->liveEnabled_) continue;
        if (c->object_->pendingDestroy_) continue;
        c->started_ = true;
        joinPasses(c);
        size_t before = startQueue_.size();
        c->start();
        if (startQueue_.size() != before)
            std::sort(startQueue_.begin() + static_cast<long>(i) + 1, startQueue_.end(), bySeq);
    }
    startQueue_.swap(startKeep_);
    startKeep_.clear();
}

template <class Call>
void Scene::walk(Pass& pass, bool Component::*member, bool Component::*bare, Call call) {
    bool prune = false;
    pass.walking = true;
    for (pass.cursor = 0; pass.cursor < pass.list.size(); ++pass.cursor) {
        Component* c = pass.list[pass.cursor];
        if (c->destroyed_ || !c->liveEnabled_) {
            prune = true;
            continue;
        }
        call(c);
        prune |= c->*bare;
    }
    pass.walking = false;
    if (!prune) return;
    // Disabled ones leave until they are enabled again; bare ones for good.
    std::erase_if(pass.list, [&](Component* c) {
        if (!c->destroyed_ && c->liveEnabled_ && !(c->*bare)) return false;
        c->*member = false;
        return true;
    });
}

void Scene::runUpdates() { walk(updates_, &Component::inUpdates_, &Component::noUpdate_, [](Component* c) { c->update(); }); }

void Scene::runLateUpdates() {
    walk(lateUpdates_, &Component::inLateUpdates_, &Component::noLateUpdate_, [](Component* c) { c->lateUpdate(); });
}

void Scene::flushDestroyed() {
    while (hasPendingDestroy_) {
        hasPendingDestroy_ = false;
        // A child given to an object after it was marked goes with it, or it would be left
        // holding a parent that is gone.
        for (auto& o : objects_)
            for (SceneObject* p = o->parent_; p && !o->pendingDestroy_; p = p->parent_)
                if (p->pendingDestroy_) o->pendingDestroy_ = true;
        std::vector<SceneObject*> dying;
        for (auto& o : objects_)
            if (o->pendingDestroy_) dying.push_back(o.get());
        // Last calls first, while every object is still in place.
        for (auto* o : dying)
            for (auto& c : o->components_) {
                if (c->destroyed_) continue;
                if (c->liveEnabled_) {
                    c->liveEnabled_ = false;
                    c->onDisable();
                }
                c->destroyed_ = true;
                c->onDestroy();
            }
        std::unordered_set<SceneObject*> dead(dying.begin(), dying.end());
        for (auto* o : dying) {
            if (o->parent_ && !dead.count(o->parent_)) std::erase(o->parent_->children_, o);
            o->parent_ = nullptr;
            o->children_.clear();
        }
        auto gone = [](Component* c) { return c->destroyed_; };
        std::erase_if(components_, gone);
        std::erase_if(updates_.list, gone);
        std::erase_if(lateUpdates_.list, gone);
        std::erase_if(startQueue_, gone);
        // onDestroy handlers may have marked more objects; the loop takes them next.
        std::vector<std::unique_ptr<SceneObject>> keep;
        std::vector<std::unique_ptr<SceneObject>> drop;
        for (auto& o : objects_) (dead.count(o.get()) ? drop : keep).push_back(std::move(o));
        objects_ = std::move(keep);
        while (!drop.empty()) drop.pop_back();
    }
}

void Scene::handOverKeptObjects(Scene& next) {
    std::unordered_set<SceneObject*> kept;
    for (auto& o : objects_) {
        if (o->pendingDestroy_) continue;
        for (SceneObject* p = o.get(); p; p = p->parent_)
            if (p->dontDestroyOnLoad) {
                kept.insert(o.get());
                break;
            }
    }
    std::vector<std::unique_ptr<SceneObject>> stay;
    auto moved = [&](Component* c) { return kept.count(&c->object()) > 0; };
    std::erase_if(components_, moved);
    std::erase_if(updates_.list, moved);
    std::erase_if(lateUpdates_.list, moved);
    std::erase_if(startQueue_, moved);
    for (auto& o : objects_) {
        if (kept.count(o.get())) {
            o->scene_ = &next;
            for (auto& c : o->components_) {
                Component* raw = c.get();
                raw->inUpdates_ = raw->inLateUpdates_ = raw->queuedForStart_ = false;
                next.registerComponent(raw);
                if (raw->liveEnabled_ && !raw->destroyed_) next.queueStart(raw);
            }
            next.objects_.push_back(std::move(o));
        } else {
            stay.push_back(std::move(o));
        }
    }
    objects_ = std::move(stay);
}

}  // namespace tw
