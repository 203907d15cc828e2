/*
 * Throws the pieces upwards in a fan and lets them fall, spinning and fading. emit() deals each
 * piece a random velocity and spin and sets age_ back to zero. update() then moves the pieces
 * until age_ reaches lifetime, hides them and idles until the next emit().
 */
#include "ui_motion/UIParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void UIParticleBurst::emit() {
    auto& rnd = Engine::get().random();
    motion_.resize(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        SceneObject* p = pieces[i];
        if (!p) continue;
        // Between 50 and 130 degrees the sine stays positive, so its minus sign below sends the
        // pieces up.
        float angle = rnd.range(50.0f, 130.0f) * 3.14159265f / 180.0f;
        float speed = rnd.range(speedMin, speedMax);
        motion_[i] = {{std::cos(angle) * speed, -std::sin(angle) * speed}, rnd.range(-360.0f, 360.0f)};
        p->transform.localPosition = {0, 0, 0};
        p->setActive(true);
    }
    age_ = 0;
}

void UIParticleBurst::update() {
    if (age_ >= lifetime) return;
    float dt = Engine::get().time().deltaTime;
    age_ += dt;
    bool over = age_ >= lifetime;
    // Opaque for the first 60% of the lifetime, then a straight fall to 0: with 0.9 s, 1 until
    // 0.54 s and 0.5 at 0.72 s.
    float fade = std::clamp(1.0f - (age_ - lifetime * 0.6f) / (lifetime * 0.4f), 0.0f, 1.0f);
    for (size_t i = 0; i < pieces.size() && i < motion_.size(); ++i) {
        SceneObject* p = pieces[i];
        if (!p) continue;
        if (over) {
            p->setActive(false);
            continue;
        }
        Motion& m = motion_[i];
        m.vel.y += gravity * dt;
        p->transform.localPosition.x += m.vel.x * dt;
        p->transform.localPosition.y += m.vel.y * dt;
        if (auto* img = p->getComponent<UIImage>()) {
            img->rotation += m.spin * dt;
            img->color.a = fade;
        }
    }
}

}  // namespace tw
