#pragma once
// A scene object: a name, an active flag, a transform, a parent and children, and the
// components that give it behaviour. Owned by its scene; everything else holds plain pointers.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class Scene;

struct Transform {
    Vec3 localPosition;
    float localRotation = 0;  // degrees around the view axis, counter-clockwise
    Vec3 localScale{1, 1, 1};
};

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    Transform transform;
    // Kept when the scene changes.
    bool dontDestroyOnLoad = false;

    Scene& scene() const { return *scene_; }
    int id() const { return id_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void setParent(SceneObject* parent);
    // The child's index among its siblings decides drawing order on the canvas.
    void setSiblingIndex(size_t index);
    SceneObject* findChild(const std::string& childName) const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    bool pendingDestroy() const { return pendingDestroy_; }

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 worldScale() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        // Asked every frame by much of the game (and up every parent chain by each sprite), so
        // each answer, found or not, is kept until a component is added.
        const std::type_info* key = &typeid(T);
        if (!dying_)
            for (const Lookup& l : lookups_)
                if (l.type == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        if (!dying_) {
            // Room for the few types an object is usually asked for, in one allocation.
            if (lookups_.capacity() == 0) lookups_.reserve(4);
            lookups_.push_back({key, static_cast<void*>(found)});
        }
        return found;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void propagateActivation(bool becameActive);

    Scene* scene_;
    int id_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // What getComponent has answered, by the type asked for.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    bool dying_ = false;  // components going one by one: answers are not kept
};

}  // namespace tw
