/*
 * Steps the shared language index in setLanguage between 0 and 6. The name and the arrows are
 * redrawn from that index every frame, so a click changes the index and saves it without
 * refreshing the panel itself.
 */
#include "frontend/LangPanel.h"

#include "audio/SoundEffectsManager.h"
#include "frontend/setLanguage.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {

void LangPanel::onEnable() { setLang = setLanguage::GET; }

void LangPanel::update() {
    if (!setLang) setLang = setLanguage::GET;
    if (!setLang) return;
    if (Language_TMP) Language_TMP->text = setLang->words().gamelanguage;
    int v = setLang->language_val;
    // At 0 the left arrow goes, at 6 the right one.
    if (language_LeftBTN_obj) language_LeftBTN_obj->setActive(v > 0);
    if (language_RightBTN_obj) language_RightBTN_obj->setActive(v < 6);
}

void LangPanel::refuse() {
    playSfx("error_sfx");
    if (stretchObject) stretchObject->startRoutine(stretchObject->flashRed());
}

void LangPanel::BTN_Left_GM() {
    if (!setLang) return;
    // The arrow is hidden only at the next update, so the limit is checked here too and the index
    // cannot fall below 0.
    if (setLang->language_val <= 0) {
        refuse();
        return;
    }
    playSfx("click_sfx");
    setLang->language_val -= 1;
    if (stretchObject) stretchObject->FirstBouc();
    setLang->SavGameLanguage();
}

void LangPanel::BTN_Right_GM() {
    if (!setLang) return;
    if (setLang->language_val >= 6) {
        refuse();
        return;
    }
    playSfx("click_sfx");
    setLang->language_val += 1;
    if (stretchObject) stretchObject->FirstBouc();
    setLang->SavGameLanguage();
}

}  // namespace tw
