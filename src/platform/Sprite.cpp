/*
 * Tracks the main camera, works out how over-wide text shrinks, and runs particle bursts, where
 * emit() adds particles with random motion to a list that update() moves, ages and prunes.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

Camera* Camera::main = nullptr;

void Camera::awake() {
    if (!main) main = this;
}

void Camera::onDestroy() {
    // Only the registered camera clears the pointer; other cameras already awake do not take its
    // place.
    if (main == this) main = nullptr;
}

Vec2 WorldText::fitScale(float width) const {
    if (maxWidth <= 0 || width <= maxWidth) return {1, 1};
    float fit = maxWidth / width;
    if (fit >= kNarrowest) return {fit, 1};
    // With maxWidth 3 and width 5, fit is 0.6 and smaller is 0.8, giving {0.6, 0.8}: the width
    // still lands on maxWidth.
    float smaller = fit / kNarrowest;
    return {kNarrowest * smaller, smaller};
}

void ParticleBurst::emit(int count) {
    auto& rnd = Engine::get().random();
    Vec3 origin = object().worldPosition();
    for (int i = 0; i < count; ++i) {
        float angle = rnd.range(angleMin, angleMax) * 3.14159265f / 180.0f;
        float speed = rnd.range(speedMin, speedMax);
        Particle p;
        p.pos = origin;
        if (spread.x > 0) p.pos.x += rnd.range(-spread.x, spread.x);
        if (spread.y > 0) p.pos.y += rnd.range(-spread.y, spread.y);
        p.vel = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        p.age = 0;
        // Lives vary from 75% to 100% of lifetime, so a burst thins out gradually.
        p.life = lifetime * rnd.range(0.75f, 1.0f);
        p.spin = rnd.range(-360.0f, 360.0f);
        p.angle = rnd.range(0.0f, 360.0f);
        particles_.push_back(p);
    }
}

void ParticleBurst::update() {
    auto& t = Engine::get().time();
    float dt = useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos = p.pos + p.vel * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace tw
