// The hairstyle catalogue panel that slides in over the shop panel: its eight slots, the one
// waiting for a choice ringed, the box that buys the next slot, and the list of hairstyles to
// choose from, a page at a time.
#include "barbers/HairCuts.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/CardPager.h"
#include "scenes/UiFactory.h"
#include "scenes/WaitingSlotRing.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "scenes/build/ShopPageParts.h"
#include "shop/CataHairStyleBTN.h"
#include "shop/CataSlotBTN.h"
#include "shop/HairStyle.h"
#include "shop/HairStyleCata.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/UIParticleBurst.h"

namespace tw {
namespace {

// Builds the catalogue panel inside the shop frame and hands its parts to the objects that drive
// it: HairStyleCata gets the texts and the buy button, UpgradeShop gets the panel, and the slot
// and choice components get their own pictures. Two layouts are in play: the catalogue section of
// the shop items places the panel, slots, box and cards, while the shared parts layout places what
// lies inside them. HairStyleCata and UpgradeShop must exist beforehand; without a catalogue
// nothing is built. The finished panel is left inactive.
void buildSlotButton(SceneObject& parent, CataSlotBTN& slot, Vec2 pos, Vec2 size, const SceneData& L) {
    SceneObject& o = ui::rect(parent, "Slot" + std::to_string(slot.Slot), kTopLeft, pos, size, {0, 0});
    auto& bg = ui::image(o, "sprites/ui/button_round.svg");
    bg.preserveAspect = true;
    auto& button = o.addComponent<Button>();
    button.targetGraphic = &bg;
    button.bind(&slot, &CataSlotBTN::BTN_Pressed, buttonAddress("CataSlotBTN", std::to_string(slot.Slot), "BTN_Pressed"));
    slot.thisButton = &button;
    // The unlocked and locked faces cover the same area of the button. The slot receives both at
    // the end, so it can switch between them.
    SceneObject& unlocked = ui::fullScreen(o, "UnLocked");
    SceneObject& style = ui::rect(unlocked, "SlotStyle", L.at("Slot/SlotStyle"), size);
    slot.SlotStyle = &pagePicture(style, "");
    SceneObject& number = ui::rect(unlocked, "Number", L.at("Slot/Number"));
    pagePicture(number, "sprites/ui/button_round_accent.svg");
    ui::childLabel(number, "Text", std::to_string(slot.Slot), L.at("Slot/Text"));
    SceneObject& locked = ui::fullScreen(o, "Locked");
    SceneData padlock = L.at("Slot/Padlock");
    // The padlock's size follows the slot's: a scale of 0.5 on a slot of 100 by 80 gives 50 by 40.
    SceneObject& lock = ui::rect(locked, "Padlock", padlock.at("anchor").vec2(), padlock.at("pos").vec2(),
                                 size * padlock.number("scale"));
    pagePicture(lock, "sprites/ui/icon_lock.svg");
    slot.UnLocked = &unlocked;
    slot.Locked = &locked;
}

void buildChoice(SceneObject& parent, HairStyle& style, Vec2 pos, Vec2 size, const SceneData& L) {
    SceneObject& o = ui::rect(parent, style.displayName, kTopLeft, pos, size, {0, 0});
    auto& bg = ui::image(o, "sprites/ui/shop_card.svg", ui::kWhite, 40);
    bg.sliceScale = 0.4f;
    auto& c = o.addComponent<CataHairStyleBTN>();
    // The card keeps the address of the style, not a copy, so the hairstyles must outlive the
    // panel.
    c.hairStyleData = &style;
    c.GM = HairStyleCata::GET ? HairStyleCata::GET->GM : nullptr;
    auto& button = o.addComponent<Button>();
    button.targetGraphic = &bg;
    button.bind(&c, &CataHairStyleBTN::BTN_Pressed, buttonAddress("CataHairStyleBTN", std::to_string(style.hairstyle_id), "BTN_Pressed"));
    c.thisButton = &button;
    SceneObject& pic = ui::rect(o, "BTN_Sprite", L.at("Choice/BTN_Sprite"), size);
    c.BTN_Sprite = &pagePicture(pic, style.smallHair_spr);
    SceneObject& name = ui::rect(o, "BTN_Name_TMP", L.at("Choice/BTN_Name_TMP"), size);
    c.BTN_Name_TMP = &ui::label(name, "", L.at("Choice/BTN_Name_TMP"));
    c.BTN_Name_TMP->minFontSize = ui::kTextFloor;
    c.BTN_Name_TMP->wrap = false;
    SceneObject& price = ui::rect(o, "BTN_Price_txt", L.at("Choice/BTN_Price_txt"), size);
    c.BTN_Price_txt = &ui::label(price, "", L.at("Choice/BTN_Price_txt"));
    c.BTN_Price_txt->minFontSize = ui::kTextFloor;
    SceneObject& locked = ui::rect(o, "locked", L.at("Choice/locked"));
    pagePicture(locked, "sprites/ui/icon_lock.svg");
    // This spelling is also the key in the layout data and the name of the field, so a rename has
    // to cover the data too.
    SceneObject& unlocked = ui::rect(o, "unlokced", L.at("Choice/unlokced"));
    pagePicture(unlocked, "sprites/ui/coin_zar.svg");
    c.locked = &locked;
    c.unlokced = &unlocked;
}

// The eight slots, the one waiting for a choice ringed.
void buildCatalogueSlots(HairStyleCata& cata, SceneObject& panel, const SceneData& slots, const SceneData& L) {
    Vec2 slotSize = slots.at("size").vec2();
    auto& ring = panel.addComponent<WaitingSlotRing>();
    float ringMargin = L.at("Slot/Ring").number("margin");
    for (int n = 1; n <= HairStyleCata::kSlots; ++n) {
        // Slots are numbered from 1 and each number up to kSlots must already have its button
        // component, as the result is used unchecked. Cells and rings count from 0, hence the n -
        // 1.
        CataSlotBTN& slot = *cata.slotButton(n);
        Vec2 pos = slotOf(slots, n - 1);
        // The ring is the slot's rectangle grown by the margin on each side. With a margin of 5, a
        // slot at {100, 50} of 80 by 80 gets a ring at {95, 45} of 90 by 90, so both keep the same
        // centre.
        SceneObject& r = ui::rect(panel, "Ring" + std::to_string(n), kTopLeft, {pos.x - ringMargin, pos.y - ringMargin},
                                  {slotSize.x + 2 * ringMargin, slotSize.y + 2 * ringMargin}, {0, 0});
        pagePicture(r, "sprites/ui/button_round_accent.svg");
        // Rings start hidden; the WaitingSlotRing component holds them by slot, so rings[0]
        // belongs to slot 1.
        r.setActive(false);
        ring.rings[static_cast<size_t>(n - 1)] = &r;
        buildSlotButton(panel, slot, pos, slotSize, L);
    }
}

// The box that buys the next slot, with its coins.
void buildBuySlotBox(HairStyleCata& cata, SceneObject& panel, const SceneData& box, const SceneData& L) {
    Vec2 boxSize = box.at("size").vec2();
    SceneObject& buyBox = ui::rect(panel, "BuySlot", kTopLeft, box.at("position").vec2(), boxSize, {0, 0});
    ui::image(buyBox, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.5f;
    SceneObject& header = ui::rect(buyBox, "Slot_Header_TMP", L.at("BuySlot/Slot_Header_TMP"), boxSize);
    cata.Slot_Header_TMP = &ui::label(header, "", L.at("BuySlot/Slot_Header_TMP"));
    cata.Slot_Header_TMP->minFontSize = ui::kTextFloor;
    cata.Slot_Header_TMP->wrap = false;
    SceneData buyAt = L.at("BuySlot/Buy_SLot_BTN");
    // The placement is worked out against the box's size first, because this form of textButton
    // takes anchor, position, size and font one by one.
    ui::Placement buyPlace = ui::placement(buyAt, boxSize);
    auto buy = ui::textButton(buyBox, "Buy_SLot_BTN", buyPlace.anchor, buyPlace.pos, buyPlace.size, "sprites/ui/button_accent.svg", "",
                              buyAt.number("font"));
    buy.button->bind(&cata, &HairStyleCata::BTN_BuySlot, "HairStyleCata.BTN_BuySlot");
    cata.Buy_SLot_BTN = buy.button;
    cata.Buy_SLot_Anim = &triggeredPulse(*buy.obj, L);
    cata.Slot_Amount_TMP = buy.label;  // cream and outlined like every text button's
    // The lock and the coin are children of the button, so they move and scale with it when it
    // pulses.
    SceneObject& lock = ui::rect(*buy.obj, "Locked_icon", L.at("BuySlot/Locked_icon"));
    pagePicture(lock, "sprites/ui/icon_lock.svg");
    SceneObject& coin = ui::rect(*buy.obj, "Gold_icon", L.at("BuySlot/Gold_icon"));
    pagePicture(coin, "sprites/ui/coin_zar.svg");
    cata.Locked_icon = &lock;
    cata.Gold_icon = &coin;
    // A one-unit point in the middle of the box from which the coins start. The pieces are its
    // children, made here once and kept inactive in the burst's list; the layout's count decides
    // how many there are, and a count of 0 leaves the list empty.
    SceneObject& burstAt = ui::rect(buyBox, "CoinBurst", kCenter, {0, 0}, {1, 1});
    auto& burst = burstAt.addComponent<UIParticleBurst>();
    SceneData coinAt = L.at("BuySlot/Coin");
    for (int i = 0, count = coinAt.at("count").integer(); i < count; ++i) {
        SceneObject& piece = ui::rect(burstAt, "Coin", coinAt);
        pagePicture(piece, "sprites/ui/coin_particle.svg");
        piece.setActive(false);
        burst.pieces.push_back(&piece);
    }
    cata.coinEffect_efx = &burst;
    cata.coinEfx_pos = &burstAt;
}

// The choice list: every hairstyle, a page at a time.
void buildChoiceList(SceneObject& panel, const SceneData& choices, const SceneData& L) {
    Vec2 choiceSize = choices.at("size").vec2();
    int perPage = choices.at("perPage").integer();
    // The pager's controls are made before the check for hairstyles, so without HairCuts the panel
    // still has a pager, with no pages added here.
    CardPager& pager = pagerControls(panel, "ChoicePager", choices.at("pager"), L, "Catalogue");
    if (!HairCuts::GET) return;
    auto& list = HairCuts::GET->hairstyles;
    for (size_t i = 0; i < list.size(); ++i) {
        int k = static_cast<int>(i);
        // A new page opens at each multiple of perPage, which must be at least 1. With 6 to a page
        // and 8 hairstyles, indexes 0 and 6 open pages, and index 7 lands in cell 1 of the second.
        // Index 0 always opens one, so pages.back() below has a page to return.
        if (k % perPage == 0) pager.pages.emplace_back();
        buildChoice(panel, *list[i], slotOf(choices, k % perPage), choiceSize, L);
        // buildChoice returns nothing, so the new card is picked up as the panel's last child.
        // Adding anything else to the panel between these two lines would put the wrong object on
        // the page.
        pager.pages.back().push_back(panel.children().back());
    }
}

void buildCataloguePanel(ShopBuild& b, const SceneData& layout) {
    HairStyleCata* cata = HairStyleCata::GET;
    UpgradeShop& up = *b.upgradeShop;
    if (!cata) return;
    const SceneData L = partsLayout(b);
    // In the shop panel's frame, so that it slides to the middle of a screen of any width too.
    SceneObject& parent = b.shopFrame ? *b.shopFrame : *b.canvas;
    // Starts at the hidden x kept by UpgradeShop, so that value must be set before the catalogue
    // is built.
    SceneObject& panel = ui::rect(parent, "HairCatalogue_Panel", kLeft, {up.catalogueHiddenX, layout.number("y")},
                                  layout.at("size").vec2());
    ui::group(panel);
    ui::image(panel, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    up.HairCatalogue_Panel_obj = &panel;
    Vec2 size = layout.at("size").vec2();
    SceneObject& head = ui::rect(panel, "Cata_Header_txt", L.at("Catalogue/Cata_Header_txt"), size);
    cata->Cata_Header_txt = &ui::label(head, "", L.at("Catalogue/Cata_Header_txt"));
    cata->Cata_Header_txt->minFontSize = ui::kTextFloor;
    cata->Cata_Header_txt->wrap = false;
    SceneObject& sub = ui::rect(panel, "Cata_SubHeader_txt", L.at("Catalogue/Cata_SubHeader_txt"), size);
    cata->Cata_SubHeader_txt = &ui::label(sub, "", L.at("Catalogue/Cata_SubHeader_txt"));
    cata->Cata_SubHeader_txt->minFontSize = ui::kTextFloor;
    auto exit = ui::iconButton(panel, "Exit", L.at("Catalogue/Exit"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    exit.button->bind(cata, &HairStyleCata::BTN_ExitCata, "HairStyleCata.BTN_ExitCata");

    buildCatalogueSlots(*cata, panel, layout.at("slots"), L);
    buildBuySlotBox(*cata, panel, layout.at("buySlot"), L);
    buildChoiceList(panel, layout.at("choices"), L);
    // Comes last, when the slots, the box and the choices are in place.
    panel.setActive(false);
}

}  // namespace

// The catalogue's measurements are read from the shop items file here, and not from the layout
// held in the ShopBuild.
void buildCatalogue(ShopBuild& b) {
    buildCataloguePanel(b, SceneData::load("data/shopItems.json").at("layout").at("catalogue"));
}

}  // namespace tw
