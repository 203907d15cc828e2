#include "shop/HairStyleCata.h"

#include "audio/SoundEffectsManager.h"
#include "barbers/HairCuts.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/CataSlotBTN.h"
#include "shop/ShopCard.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/UIParticleBurst.h"

namespace tw {


const char* toString(WHICHSLOT s) {
    static const char* kNames[] = {"NONE", "SLOT1", "SLOT2", "SLOT3", "SLOT4", "SLOT5", "SLOT6", "SLOT7", "SLOT8"};
    int i = static_cast<int>(s);
    return i >= 0 && i <= 8 ? kNames[i] : "?";
}

namespace {
// The id of list entry `index`; 0 where the list has no such entry.
int listId(int index) {
    HairStyle* s = HairCuts::GET ? HairCuts::GET->style(index) : nullptr;
    return s ? s->hairstyle_id : 0;
}

}  // namespace

void HairStyleCata::StartUP() {
    // A game always has its first slot open: a count missing from the file (read as 0) or
    // edited below 1 left every slot locked and none on sale, for good.
    CatalogSlots = std::clamp(Engine::get().settings().getInt(SaveCatalogSlots), 1, MaxCatSlots);
    for (CataSlotBTN* b : Slot_BTN)
        if (b) b->StartUP();
    for (int k = 1; k <= kSlots; ++k) {
        CataSlotBTN* b = slotButton(k);
        HairStyles[static_cast<size_t>(k - 1)] = listId(b ? b->whichStyle : 0);
    }
}

void HairStyleCata::update() {
    CatalogSlots = std::clamp(CatalogSlots, 0, MaxCatSlots);
    refreshBuySlot();
    const Words& w = currentWords();
    setText(Cata_Header_txt, w.CataHeader_txt);
    setText(Cata_SubHeader_txt, w.CataSubHeader_txt);
}

void HairStyleCata::refreshBuySlot() {
    setText(Slot_Header_TMP, currentWords().purchase_txt);
    bool open = UpgradeShop::GET && UpgradeShop::GET->isCatalogOpen;
    if (CatalogSlots >= kSlots) {
        // Every slot is open: the box no longer offers the last one at its price, pressable
        // and pulsing, when a press could buy nothing.
        if (Buy_SLot_BTN) Buy_SLot_BTN->interactable = false;
        if (open && Buy_SLot_Anim) Buy_SLot_Anim->setTrigger("idle");
        setText(Slot_Amount_TMP, currentWords().complete);
        show(Locked_icon, false);
        show(Gold_icon, false);
        return;
    }
    if (CatalogSlots < 1) return;
    int n = CatalogSlots + 1;
    int req = Slot_LvlReq[static_cast<size_t>(n)];
    int price = Slot_LVlCost[static_cast<size_t>(n)];
    int p = playerLevelOr(0);
    if (p >= req) {
        if (Buy_SLot_BTN) Buy_SLot_BTN->interactable = true;
        if (open && Buy_SLot_Anim) Buy_SLot_Anim->setTrigger("play");
        setText(Slot_Amount_TMP, std::to_string(price));
        show(Locked_icon, false);
        show(Gold_icon, true);
    } else {
        if (Buy_SLot_BTN) Buy_SLot_BTN->interactable = false;
        if (open && Buy_SLot_Anim) Buy_SLot_Anim->setTrigger("idle");
        setText(Slot_Amount_TMP, "LVL" + std::to_string(req));
        show(Locked_icon, true);
        show(Gold_icon, false);
    }
}

void HairStyleCata::BTN_BuySlot() {
    if (CatalogSlots > MaxCatSlots) return;
    if (CatalogSlots < 1 || CatalogSlots > kSlots - 1) return;
    float price = static_cast<float>(Slot_LVlCost[static_cast<size_t>(CatalogSlots + 1)]);
    ZAR* zar = ZAR::z;
    if (!zar) return;
    if (zar->Zar >= price) {
        SaveEventScope save(Engine::get().settings());  // the money and the slot together
        zar->UseZar(price, 0);
        if (coinEffect_efx) coinEffect_efx->emit();
        // The new slot holds the first hairstyle until the player places another.
        HairStyles[static_cast<size_t>(CatalogSlots)] = 0;
        CatalogSlots += 1;
        SaveSlots();
    } else {
        zar->NotEnoughCurrancy();
    }
}

void HairStyleCata::BTN_CallCata() {
    playSfx("click_sfx");
    if (UpgradeShop::GET) UpgradeShop::GET->CataLogMoveIN();
}

void HairStyleCata::BTN_ExitCata() {
    playSfx("back_sfx");
    if (UpgradeShop::GET) UpgradeShop::GET->CataLogMoveOut();
}

void HairStyleCata::ResetSlots() {
    for (CataSlotBTN* b : Slot_BTN)
        if (b) b->ResetSlotData();
    HairStyles.fill(0);
    CatalogSlots = 1;
    SaveSlots();
}

void HairStyleCata::SaveSlots() { Engine::get().settings().setInt(SaveCatalogSlots, CatalogSlots); }

int HairStyleCata::drawRequest(int& slotIndex) {
    int open = std::clamp(CatalogSlots, 0, kSlots);
    // One open slot leaves nothing to draw, and takes no number from the game's random sequence.
    slotIndex = open > 1 ? Engine::get().random().range(0, open) : 0;
    int id = HairStyles[static_cast<size_t>(slotIndex)];
    if (id >= 0 && id < static_cast<int>(requestCount.size())) ++requestCount[static_cast<size_t>(id)];
    return id;
}

}  // namespace tw
