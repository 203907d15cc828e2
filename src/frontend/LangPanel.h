#pragma once
// The language chooser: two arrows and the current language's own name.
#include "platform/Component.h"

namespace tw {

class setLanguage;
class TextLabel;
class SceneObject;
class StrechTextOBJ;

class LangPanel : public Component {
public:
    setLanguage* setLang = nullptr;
    TextLabel* Language_TMP = nullptr;
    SceneObject* language_LeftBTN_obj = nullptr;
    SceneObject* language_RightBTN_obj = nullptr;
    StrechTextOBJ* stretchObject = nullptr;

    // The left arrow: the previous language, stored at once.
    void BTN_Left_GM();
    // The right arrow: the next language, stored at once.
    void BTN_Right_GM();

protected:
    void onEnable() override;
    void update() override;

private:
    void refuse();
};

}  // namespace tw
