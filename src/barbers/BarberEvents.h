/*
 * Each method raises the channel of the matching name with its arguments unchanged, so a sender
 * needs no pointer to the barber, chair or menu that reacts. The hub is reached through a slot
 * that it claims in awake and gives up in onDestroy, so senders and subscribers can find it only
 * between those two.
 */
#pragma once
// The barbers' notification hub. Character channels carry a character number, chair channels
// a chair index; every subscriber acts only on its own number.
#include "platform/Channel.h"
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class BarberEvents : public Component, public InstanceSlot<BarberEvents> {
public:
    // A reference to the slot's own pointer, so a later claim or release shows through it at once;
    // a copy would keep the value it was initialised with.
    static inline BarberEvents*& be = InstanceSlot<BarberEvents>::GET;
    Channel<int> onRepecBarber;
    Channel<int> onLVLCuttingEgde;
    Channel<int> onLVLUntangled;
    Channel<int> onLVLCharisma;
    Channel<int> onGiveBarberEXP;
    Channel<int, int> onSetBarberSortingGroup;
    Channel<int, int> onSetBarberChairSortingGroup;
    Channel<int, int> onSetBarberAnimation;
    Channel<> onRemoveBarbers;

    void RepecBarber(int b) { onRepecBarber.raise(b); }
    void LVLCuttingEgde(int b) { onLVLCuttingEgde.raise(b); }
    void LVLUntangled(int b) { onLVLUntangled.raise(b); }
    void LVLCharisma(int b) { onLVLCharisma.raise(b); }
    void GiveBarberEXP(int b) { onGiveBarberEXP.raise(b); }
    void SetBarberSortingGroup(int b, int sg) { onSetBarberSortingGroup.raise(b, sg); }
    void SetBarberChairSortingGroup(int b, int sg) { onSetBarberChairSortingGroup.raise(b, sg); }
    void SetBarberAnimation(int b, int anime) { onSetBarberAnimation.raise(b, anime); }
    void RemoveBarbers() { onRemoveBarbers.raise(); }

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
