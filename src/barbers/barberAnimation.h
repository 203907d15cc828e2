#pragma once
// A barber's body: turning towards the chair or away from it, a little bounce, and the idle
// and cutting poses. Also the blinking of the barber's eyes.
#include <string>

#include "platform/Component.h"

namespace tw {

class PersonPose;
class SpriteRenderer;
class SceneObject;

class barberAnimation : public Component {
public:
    PersonPose* anime = nullptr;
    std::string idle = "barber_idle", busy = "barber_busy";
    float restHeight = 1;  // the figure's normal vertical scale
    SpriteRenderer* mouth = nullptr;
    std::string happyMouth, focusedMouth;
    bool facingChair = false;

    void TurnChar(int a);
    void TurnRight() { TurnChar(0); }
    void ChangeAnimation(int a);
    void bounceChar();

protected:
    void awake() override;
    void start() override;
};

class barberChar_Blink : public Component {
public:
    SceneObject* eyesOpen = nullptr;
    SceneObject* eyesClosed = nullptr;
    Routine blink();

protected:
    void start() override { startRoutine(blink()); }
};

}  // namespace tw
