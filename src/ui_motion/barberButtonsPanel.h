#pragma once
// The panel holding the three barber buttons at the bottom of the play screen.
#include "platform/Component.h"

namespace tw {

class SceneObject;
class GameManager;

class barberButtonsPanel : public Component {
public:
    static barberButtonsPanel* GET;
    SceneObject* _gameObject_obj = nullptr;
    GameManager* GM = nullptr;
    float shownY = 0, hiddenY = 200;

    void Move_IN();
    void Move_OUT();

protected:
    void awake() override;
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
