/*
 * Shows one hairstyle as an entry of the choice list and puts it into the catalogue slot that
 * waits for one. Each frame copies price, lock state and picture from the HairStyle and enables
 * the button only while the catalogue's Slot is not NONE. A press writes the id into the catalogue
 * and its slot button, stores it, then clears Slot.
 */
#include "shop/CataHairStyleBTN.h"

#include "audio/SoundEffectsManager.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/CataSlotBTN.h"
#include "shop/HairStyle.h"
#include "shop/HairStyleCata.h"
#include "shop/ShopCard.h"

namespace tw {

void CataHairStyleBTN::update() {
    refresh();
    // Locked hairstyles stay pressable while a slot waits; BTN_Pressed is what turns them down.
    if (thisButton) thisButton->interactable = HairStyleCata::GET && HairStyleCata::GET->Slot != WHICHSLOT::NONE;
}

void CataHairStyleBTN::refresh() {
    if (SlotName != object().name) SlotName = object().name;
    if (!hairStyleData) return;
    SlotAmount = static_cast<float>(hairStyleData->HairCutCost);
    if (hairStyleData->isHairStyleUnlocked) {
        setText(BTN_Name_TMP, object().name);
        show(locked, false);
        show(unlokced, true);
        setText(BTN_Price_txt, std::to_string(hairStyleData->HairCutCost) + " /PC");
    } else {
        const std::string& word = currentWords().locked;
        setText(BTN_Name_TMP, word);
        setText(BTN_Price_txt, word);
        show(locked, true);
        show(unlokced, false);
    }
    if (BTN_Sprite && BTN_Sprite->sprite != hairStyleData->smallHair_spr) BTN_Sprite->sprite = hairStyleData->smallHair_spr;
}

void CataHairStyleBTN::BTN_Pressed() {
    HairStyleCata* cata = HairStyleCata::GET;
    if (!hairStyleData || !hairStyleData->isHairStyleUnlocked) {
        // The slot keeps waiting for a hairstyle the shop has.
        playSfx("error_sfx");
        return;
    }
    playSfx("click_sfx");
    if (cata && cata->Slot != WHICHSLOT::NONE) {
        int k = static_cast<int>(cata->Slot);
        // Slot numbers start at 1 and the array at 0: SLOT3 gives k = 3 and index 2.
        cata->HairStyles[static_cast<size_t>(k - 1)] = hairStyleData->hairstyle_id;
        if (CataSlotBTN* slot = cata->slotButton(k)) {
            slot->whichStyle = hairStyleData->hairstyle_id;
            if (slot->SlotStyle) slot->SlotStyle->sprite = hairStyleData->smallHair_spr;
            slot->SaveSlotData();
        }
    }
    // Clearing Slot ends the choice, so the next update disables the button.
    if (cata) cata->Slot = WHICHSLOT::NONE;
}

}  // namespace tw
