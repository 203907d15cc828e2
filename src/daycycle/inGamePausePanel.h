#pragma once
// The pause panel of the play HUD: pausing stops game time once the panel has faded in.
#include "platform/Component.h"

namespace tw {

class TextLabel;
class SceneObject;

class inGamePausePanel : public Component {
public:
    static inGamePausePanel* GET;
    SceneObject* _gameObject = nullptr;
    TextLabel* closeBtnText_TMP = nullptr;
    TextLabel* continueBtnText_TMP = nullptr;

    void BTN_Pause();
    void BTN_UnPause();
    // Hides the panel at once, with game time running (the day was abandoned).
    void closeAtOnce();

protected:
    void awake() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
