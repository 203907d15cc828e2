/*
 * Swaps a pair of eye objects in an endless coroutine that the component's start() launches;
 * either object may be left unset.
 */
#include "barbers/barberChar_Blink.h"

#include "platform/SceneObject.h"

namespace tw {

Routine barberChar_Blink::blink() {
    for (;;) {
        co_await WaitSeconds{6.5f};
        if (eyesClosed) eyesClosed->setActive(true);
        if (eyesOpen) eyesOpen->setActive(false);
        co_await WaitSeconds{0.5f};
        if (eyesClosed) eyesClosed->setActive(false);
        if (eyesOpen) eyesOpen->setActive(true);
    }
}

}  // namespace tw
