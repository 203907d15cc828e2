/*
 * Moves its object in a straight line to one waypoint at a time, drawing the next at random once
 * it is within WPRadius.
 */
#include "frontend/MainMenuCamMove.h"

#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void MainMenuCamMove::start() { gameManager = GameManager::GET; }

void MainMenuCamMove::update() {
    if (!gameManager) gameManager = GameManager::GET;
    if (!gameManager || gameManager->barState != BarSates::MainMenu || waypoints.empty()) return;
    Vec3& at = object().transform.localPosition;
    if (current < 0 || current >= static_cast<int>(waypoints.size())) current = 0;
    if (distance(at, waypoints[static_cast<size_t>(current)]) < WPRadius)
        current = drift_.range(0, static_cast<int>(waypoints.size()));
    const Vec3 to = waypoints[static_cast<size_t>(current)];
    const Vec3 gap = to - at;
    const float length = gap.length();
    const float step = speed * Engine::get().time().deltaTime;
    // The last step is cut short: with 0.3 left and a step of 0.5, the object lands on the point
    // instead of passing it.
    at = length <= step || length <= 0 ? to : at + gap * (step / length);
}

}  // namespace tw
