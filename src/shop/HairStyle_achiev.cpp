/*
 * Keeps a reward hairstyle's unlocked flag in the settings store and redraws its tile from that
 * flag every frame. StartUP loads the flag and a reset clears and stores it; update only reads it,
 * so a change shows at the next update.
 */
#include "shop/HairStyle_achiev.h"

#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/ShopCard.h"

namespace tw {

void HairStyle_achiev::StartUP() { isHairStyleUnlocked = Engine::get().settings().getInt(isUnlockSave) != 0; }

void HairStyle_achiev::SaveHairStyleData() { Engine::get().settings().setInt(isUnlockSave, isHairStyleUnlocked ? 1 : 0); }

void HairStyle_achiev::ResetHairStylehair() {
    isHairStyleUnlocked = false;
    SaveHairStyleData();
}

void HairStyle_achiev::update() {
    const Words& w = currentWords();
    if (isHairStyleUnlocked) {
        if (LockedText_obj) LockedText_obj->setActive(false);
        setText(BTNtext_TMP, w.unlock);
    } else {
        if (LockedText_obj) LockedText_obj->setActive(true);
        setText(LockedText_TMP, w.locked);
        setText(BTNtext_TMP, w.locked);
    }
}

}  // namespace tw
