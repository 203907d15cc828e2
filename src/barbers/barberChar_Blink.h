#pragma once
// The blinking of a barber's eyes: closed for half a second every six and a half.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace tw {

class SceneObject;

class barberChar_Blink : public Component {
public:
    SceneObject* eyesOpen = nullptr;
    SceneObject* eyesClosed = nullptr;
    // Blinks for as long as the barber lives.
    Routine blink();

protected:
    void start() override { startRoutine(blink()); }
};

}  // namespace tw
