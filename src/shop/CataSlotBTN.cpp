/*
 * Runs one catalogue slot: it loads and stores the hairstyle id, shows the slot as open or locked,
 * and mirrors its picture on the wall poster. A press marks the slot as waiting, and
 * CataHairStyleBTN then fills it through whichStyle and SaveSlotData. SaveSlot must be named
 * before a load or save.
 */
#include "shop/CataSlotBTN.h"

#include "audio/SoundEffectsManager.h"
#include "barbers/HairCuts.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "shop/HairStyleCata.h"
#include "shop/ShopCard.h"

namespace tw {

void CataSlotBTN::NameSaveSlot() { SaveSlot = keys::cataSlot(Slot); }

void CataSlotBTN::StartUP() {
    NameSaveSlot();
    whichStyle = Engine::get().settings().getInt(SaveSlot);
}

void CataSlotBTN::update() {
    HairStyleCata* cata = HairCatalog ? HairCatalog : HairStyleCata::GET;
    // Slots open in order: with CatalogSlots at 3, slots 1 to 3 are open. Without a catalogue the
    // slot counts as locked.
    bool open = cata && cata->CatalogSlots >= Slot;
    show(Locked, !open);
    show(Locked_poster, !open);
    show(UnLocked, open);
    show(UnLocked_poster, open);
    if (thisButton) thisButton->interactable = open;
    // A pointer, not a copy: a picture changed below reaches the poster in the same frame.
    const std::string* shown = SlotStyle ? &SlotStyle->sprite : nullptr;
    if (open && HairCuts::GET)
        if (HairStyle* s = HairCuts::GET->style(whichStyle)) {
            if (SlotStyle && SlotStyle->sprite != s->smallHair_spr) SlotStyle->sprite = s->smallHair_spr;
            if (!shown) shown = &s->smallHair_spr;
        }
    // The poster on the wall shows what the catalogue shows.
    if (poster_SR && shown && poster_SR->sprite != *shown) poster_SR->sprite = *shown;
}

void CataSlotBTN::BTN_Pressed() {
    playSfx("click_sfx");
    HairStyleCata* cata = HairCatalog ? HairCatalog : HairStyleCata::GET;
    if (!cata) return;
    cata->currentOpenSlot = Slot;
    if (Slot >= 1 && Slot <= HairStyleCata::kSlots) cata->Slot = static_cast<WHICHSLOT>(Slot);
}

void CataSlotBTN::ResetSlotData() {
    // Only the first slot is emptied; the others keep their hairstyle for when they are bought again.
    if (Slot == 1) whichStyle = 0;
    // The other slots write back the id they hold in memory, so StartUP must have loaded it first.
    SaveSlotData();
}

void CataSlotBTN::SaveSlotData() { Engine::get().settings().setInt(SaveSlot, whichStyle); }

}  // namespace tw
