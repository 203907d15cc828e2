#pragma once
// The panel holding the three barber buttons at the bottom of the play screen.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SceneObject;
class GameManager;

class barberButtonsPanel : public Component, public InstanceSlot<barberButtonsPanel> {
public:
    using InstanceSlot<barberButtonsPanel>::GET;
    SceneObject* _gameObject_obj = nullptr;
    GameManager* GM = nullptr;
    float shownY = 0, hiddenY = 200;

    void Move_IN();
    void Move_OUT();

protected:
    void awake() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
