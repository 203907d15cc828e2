/*
 * Passes two kinds of news on to whoever has subscribed: a finished haircut, with its barber chair
 * number, and a storm-out.
 */
#pragma once
// The customers' notification hub.
#include "platform/Channel.h"
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class CustomerEvents : public Component, public InstanceSlot<CustomerEvents> {
public:
    // A reference to the slot itself, so it follows each claim and release.
    static inline CustomerEvents*& current = InstanceSlot<CustomerEvents>::GET;
    Channel<int> onCompleteHairCut;  // the barber chair number
    Channel<> onStormingOut;

    void CompleteHairCut(int barberstool) { onCompleteHairCut.raise(barberstool); }
    void StormingOut() { onStormingOut.raise(); }

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
