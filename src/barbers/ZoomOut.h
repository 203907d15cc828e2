#pragma once

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

// The way back from a close-up to the playing shop.
class ZoomOut : public Component, public InstanceSlot<ZoomOut> {
public:
    using InstanceSlot<ZoomOut>::GET;
    void BTN_ZoomOutBarberChair();

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
