#pragma once
// The hairstyle catalogue: eight slots, of which the first is open from the start and the
// others are bought one after the other. Customers ask only for the hairstyles placed in the
// open slots.
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class Animator;
class Button;
class CataSlotBTN;
class GameManager;
class SceneObject;
class TextLabel;
class UIParticleBurst;

// The slot waiting for a hairstyle to be chosen.
enum class WHICHSLOT { NONE = 0, SLOT1, SLOT2, SLOT3, SLOT4, SLOT5, SLOT6, SLOT7, SLOT8 };
const char* toString(WHICHSLOT s);

class HairStyleCata : public Component, public InstanceSlot<HairStyleCata> {
public:
    using InstanceSlot<HairStyleCata>::GET;
    static constexpr int kSlots = 8;
    int CatalogSlots = 0;  // open slots, 1..8 in play
    int MaxCatSlots = kSlots;
    WHICHSLOT Slot = WHICHSLOT::NONE;
    std::array<int, kSlots> HairStyles{};  // hairstyle id in slots 1..8
    std::string SaveCatalogSlots = "SaveCatalogSlots";
    int currentOpenSlot = 0;
    GameManager* GM = nullptr;  // set by the scene
    std::array<CataSlotBTN*, kSlots> Slot_BTN{};  // Slot1_BTN .. Slot8_BTN
    Button* Buy_SLot_BTN = nullptr;
    Animator* Buy_SLot_Anim = nullptr;  // triggers "play" and "idle"
    TextLabel* Slot_Header_TMP = nullptr;
    TextLabel* Slot_Amount_TMP = nullptr;
    SceneObject* Locked_icon = nullptr;
    SceneObject* Gold_icon = nullptr;
    UIParticleBurst* coinEffect_efx = nullptr;
    SceneObject* coinEfx_pos = nullptr;
    TextLabel* Cata_Header_txt = nullptr;
    TextLabel* Cata_SubHeader_txt = nullptr;
    // Requirement and price of slot n at index n (slots 2..8; 0 and 1 unused).
    std::array<int, kSlots + 1> Slot_LvlReq{};   // Slot2_LvlReq .. Slot8_LvlReq
    std::array<int, kSlots + 1> Slot_LVlCost{};  // Slot2_LVlCost .. Slot8_LVlCost

    // Reads the stored slot count and each slot's hairstyle.
    void StartUP();
    void BTN_BuySlot();
    void BTN_CallCata();
    void BTN_ExitCata();
    // One open slot holding hairstyle 0 (a new game).
    void ResetSlots();
    void SaveSlots();
    CataSlotBTN* slotButton(int n) const { return n >= 1 && n <= kSlots ? Slot_BTN[static_cast<size_t>(n - 1)] : nullptr; }
    // The hairstyle a new customer asks for, and the slot index it was drawn from.
    int drawRequest(int& slotIndex);
    // How often each hairstyle id was asked for since the scene started (shown to scripts).
    std::array<int, 18> requestCount{};

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    void refreshBuySlot();
};

}  // namespace tw
