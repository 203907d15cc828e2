#pragma once
// The way back from the close-up at a chair to the playing shop: the back button of the
// cutting menu, which puts the camera, the buttons and the station's zoom back.

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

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
