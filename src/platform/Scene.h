#pragma once
// A scene owns its objects. Creation takes effect at once; destruction is deferred to the end
// of the frame, so that nothing a handler still holds disappears under it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/LiveList.h"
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
        if constexpr (requires { T::kLiveListed; }) {
            T* best = nullptr;
            for (T* t : LiveList<T>::all())
                if (isFound(*t, includeInactive) && (!best || t->object().id() < best->object().id())) best = t;
            return best;
        } else {
            for (auto& o : objects_) {
                if (o->pendingDestroy() || (!includeInactive && !o->activeInHierarchy())) continue;
                if (auto* t = o->getComponent<T>()) return t;
            }
            return nullptr;
        }
    }
    // In the scene's order: by object, then by component within it.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        if constexpr (requires { T::kLiveListed; }) {
            for (T* t : LiveList<T>::all())
                if (isFound(*t, includeInactive)) out.push_back(t);
            std::stable_sort(out.begin(), out.end(),
                             [](T* a, T* b) { return a->object().id() < b->object().id(); });
        } else {
            for (auto& o : objects_) {
                if (o->pendingDestroy() || (!includeInactive && !o->activeInHierarchy())) continue;
                for (auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
        return out;
    }
    // Whether a component of a live-listed class belongs to this scene and would be found.
    bool isFound(const Component& c, bool includeInactive = false) const {
        if (!c.attached() || &c.scene() != this) return false;
        const SceneObject& o = c.object();
        return !o.pendingDestroy() && (includeInactive || o.activeInHierarchy());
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
    void registerComponent(Component* c);
    void queueStart(Component* c);
    void joinPasses(Component* c);
    void destroyNow(SceneObject* obj);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;   // creation order
    // Each pass walks only its own list: components with an update, with a late update, and
    // those enabled but not yet started.
    struct Pass {
        std::vector<Component*> list;  // registration order
        size_t cursor = 0;
        bool walking = false;
        void join(Component* c);
    };
    template <class Call>
    void walk(Pass& pass, bool Component::*member, bool Component::*bare, Call call);
    Pass updates_, lateUpdates_;
    std::vector<Component*> startQueue_, startKeep_;
    uint64_t nextSeq_ = 1;
    bool hasPendingDestroy_ = false;
    bool tearingDown_ = false;
};

}  // namespace tw
