#pragma once
// The column of buttons at the side of the upgrade view, slid away while a panel covers the
// view and back when it closes.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SceneObject;

class sideButtonsMove : public Component, public InstanceSlot<sideButtonsMove> {
public:
    using InstanceSlot<sideButtonsMove>::GET;
    SceneObject* sideButtons_obj = nullptr;
    float shownX = 0, hiddenX = 0;  // the column's anchored x in and out of view

    void Move_IN();
    void Move_OUT();

protected:
    void start() override { claimSlot(); }
    void onDestroy() override { releaseSlot(); }
};

}  // namespace tw
