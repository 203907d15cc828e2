#pragma once
// The loading panel shown while the game's data loads.
#include <string>

#include "platform/Component.h"

namespace tw {

class TextLabel;
class SceneObject;

class LoadingScreen : public Component {
public:
    static LoadingScreen* ls;
    SceneObject* panel = nullptr;
    TextLabel* ls_txt = nullptr;

    void Move(bool in);
    void UpdateUI(const std::string& text);

protected:
    void awake() override { ls = this; }
    void start() override { ls = this; }
    void onDestroy() override {
        if (ls == this) ls = nullptr;
    }
};

}  // namespace tw
