#pragma once
// Lets the camera drift slowly between a few points behind the main menu, so the shop seems
// alive under it. Stands still in every other state.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Random.h"

namespace tw {

class GameManager;

class MainMenuCamMove : public Component {
public:
    std::vector<Vec3> waypoints;
    int current = 0;
    float WPRadius = 1;
    float speed = 0;
    GameManager* gameManager = nullptr;

protected:
    void start() override;
    void update() override;

private:
    // Its own sequence: the drift is only for the eye and must not change what the game's
    // seeded numbers give (customers, requests) after the menu.
    Random drift_{0x5eedu};
};

}  // namespace tw
