#pragma once
// A scene owns its objects. Creation takes effect at once; destruction is deferred to the end
// of the frame, so that nothing a handler still holds disappears under it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace tw {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    SceneObject& createObject(const std::string& name, SceneObject* parent = nullptr);
    // Builds a copy of a template: the template is a function that fills a fresh object.
    using Template = std::function<void(SceneObject&)>;
    SceneObject& instantiate(const Template& tmpl, const std::string& name,
                             SceneObject* parent = nullptr);

    // Marks the object and its children for destruction at the end of the frame.
    void destroy(SceneObject& obj);

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->pendingDestroy() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->pendingDestroy() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    SceneObject* find(const std::string& name) const;

    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // Per-frame passes, called by the engine in this order.
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void flushDestroyed();

    // Moves the objects kept across a scene change into `next`.
    void handOverKeptObjects(Scene& next);

private:
    friend class SceneObject;
    friend class Component;
    void registerComponent(Component* c) { components_.push_back(c); }
    void destroyNow(SceneObject* obj);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;  // creation order; frames walk this list
    bool hasPendingDestroy_ = false;
    bool tearingDown_ = false;
};

}  // namespace tw
