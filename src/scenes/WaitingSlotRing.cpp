/*
 * Keeps only the waiting slot's ring active.
 */
#include "scenes/WaitingSlotRing.h"

#include "platform/SceneObject.h"

namespace tw {

void WaitingSlotRing::update() {
    int waiting = HairStyleCata::GET ? static_cast<int>(HairStyleCata::GET->Slot) : 0;
    // Slots count from 1: 2 lights rings[1], 0 lights none.
    for (size_t i = 0; i < rings.size(); ++i)
        if (rings[i]) rings[i]->setActive(waiting == static_cast<int>(i) + 1);
}

}  // namespace tw
