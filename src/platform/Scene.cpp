#include "platform/Scene.h"

#include <algorithm>
#include <unordered_set>

namespace tw {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    tearingDown_ = true;
    for (auto& o : objects_)
        for (auto& c : o->components_) {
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

void Scene::runStarts() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->destroyed_ || c->started_ || !c->liveEnabled_) continue;
        if (c->object_->pendingDestroy_) continue;
        c->started_ = true;
        c->start();
    }
}

void Scene::runUpdates() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->destroyed_ || !c->started_ || !c->liveEnabled_) continue;
        c->update();
    }
}

void Scene::runLateUpdates() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->destroyed_ || !c->started_ || !c->liveEnabled_) continue;
        c->lateUpdate();
    }
}

void Scene::flushDestroyed() {
    while (hasPendingDestroy_) {
        hasPendingDestroy_ = false;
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
        std::erase_if(components_, [](Component* c) { return c->destroyed_; });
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
    for (auto& o : objects_) {
        if (kept.count(o.get())) {
            o->scene_ = &next;
            for (auto& c : o->components_) next.components_.push_back(c.get());
            std::erase_if(components_, [&](Component* c) { return &c->object() == o.get(); });
            next.objects_.push_back(std::move(o));
        } else {
            stay.push_back(std::move(o));
        }
    }
    objects_ = std::move(stay);
}

}  // namespace tw
