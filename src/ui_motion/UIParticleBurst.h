#pragma once
// A burst of small pictures on the interface (coins flying off a shop card). The pieces are
// made once, as children of the object, and reused by every burst.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class SceneObject;

class UIParticleBurst : public Component {
public:
    std::vector<SceneObject*> pieces;   // children with an image, hidden while at rest
    float lifetime = 0.9f;
    float speedMin = 260, speedMax = 460;  // canvas units per second
    float gravity = 1100;                  // pulls down (canvas y grows downwards)

    void emit();
    bool playing() const { return age_ < lifetime; }

protected:
    void update() override;

private:
    struct Motion {
        Vec2 vel;
        float spin = 0;
    };
    std::vector<Motion> motion_;
    float age_ = 1e9f;
};

}  // namespace tw
