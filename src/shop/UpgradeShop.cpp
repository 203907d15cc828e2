/*
 * Drives the upgrade view by switching objects on and off, sliding them with tweens and locking
 * the HUD buttons while a panel is over them. Each update refreshes the captions, calms the shop
 * button when no upgrade is announced and holds the collection counts in range. ShopPanel and the
 * item cards reach this object through GET, and the catalogue and the shop panel take turns on
 * screen by calling each other's slides.
 */
#include "shop/UpgradeShop.h"

#include <algorithm>

#include "audio/SoundEffectsManager.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/ShopCard.h"
#include "shop/ShopPanel.h"
#include "ui_motion/GUITween.h"

namespace tw {

// Tool cards set this again on every update in which they have an offer, so clearing it after a
// purchase lasts only until another card finds one.
bool UpgradeShop::UpgradeAvailable = false;


void UpgradeShop::onDestroy() {
    releaseSlot();
    // Not stored: a new scene starts without an announced upgrade.
    UpgradeAvailable = false;
}

void UpgradeShop::start() {
    GM = GameManager::GET;
    claimSlot();
    for (SceneObject* o : {UPgradeUI_HUD_OBJ, UPgradeUI_GUI_OBJ, ShopPannel_obj, HairCatalogue_Panel_obj, BarberMenu_obj})
        if (o) o->setActive(false);
    transSpeed = GameManager::SpeedUI;
}

void UpgradeShop::update() {
    if (!GM) GM = GameManager::GET;
    const Words& w = currentWords();
    setText(Day_upgrade_lang, w.day);
    setText(level_upgrade_lang, w.level);
    setText(play_upgrade_lang, w.play);
    setText(Grade_upgrade_lang, w.grade);
    setText(shopButton_txt, w.shop);
    if (!UpgradeAvailable || !GM || GM->barState != BarSates::Barbershop_Upgrade) pauseButtonAnime();
    // With 18 hairstyles the count is held to 2..17. The inner max keeps the upper bound from
    // dropping below 2, because std::clamp is undefined when its bounds cross.
    HairStyleCollection_val = std::clamp(HairStyleCollection_val, 2, std::max(2, hairstyleCount - 1));
    ShopCollection_val = std::clamp(ShopCollection_val, 2, std::max(2, ShopCollectionMax));
}

void UpgradeShop::playButtonAnime() {
    // A card's update can call this before this object has found its manager, so the lookup is
    // repeated here.
    if (!GM) GM = GameManager::GET;
    if (!GM || GM->barState != BarSates::Barbershop_Upgrade || !ShopBTN_obj) return;
    if (auto* a = ShopBTN_obj->getComponent<Animator>()) a->setTrigger("play");
}

void UpgradeShop::pauseButtonAnime() {
    if (!GM || GM->barState != BarSates::Barbershop_Upgrade || !ShopBTN_obj) return;
    if (auto* a = ShopBTN_obj->getComponent<Animator>()) a->setTrigger("idle");
}

void UpgradeShop::showCollection(int value, int max) {
    if (!Collections_txt) return;
    // Switched on before the early return below: setCollectionsFalse hides the line without
    // forgetting its values, so coming back with an unchanged count must still show it.
    Collections_txt->object().setActive(true);
    // Written only when the count, its bound or the language changes.
    const void* words = &currentWords();
    if (words == lineWords_ && value == lineValue_ && max == lineMax_) return;
    lineWords_ = words;
    lineValue_ = value;
    lineMax_ = max;
    Collections_txt->text = currentWords().collections_txt + " " + std::to_string(value) + "/ " + std::to_string(max);
}

void UpgradeShop::setHairStyleCollection() { showCollection(HairStyleCollection_val, hairstyleCount - 1); }

void UpgradeShop::setShopCollection() { showCollection(ShopCollection_val, ShopCollectionMax); }

void UpgradeShop::setCollectionsFalse() {
    if (Collections_txt) Collections_txt->object().setActive(false);
}

void UpgradeShop::UPgradeUI_MoveIn() {
    if (UPgradeUI_GUI_OBJ) UPgradeUI_GUI_OBJ->setActive(true);
    if (UPgradeUI_HUD_OBJ) {
        SceneObject& hud = *UPgradeUI_HUD_OBJ;
        hud.setActive(true);
        // Drops a move-out still under way, whose completion would switch the HUD off again.
        tweens().cancelAll(hud);
        tweens().moveY(hud, hudShownY, transSpeed);
        tweens().alpha(hud, 1, transSpeed).setFrom(0.0f);
    }
    EnableButtons();
}

void UpgradeShop::UPgradeUI_MoveOut() {
    if (UPgradeUI_HUD_OBJ) {
        SceneObject& hud = *UPgradeUI_HUD_OBJ;
        tweens().cancelAll(hud);
        // Both objects stay active until the slide ends, or it would not be seen. Without a HUD
        // there is no slide to wait for, and the branch below hides the GUI at once.
        tweens().moveY(hud, hudHiddenY, transSpeed).setOnComplete([this] {
            if (UPgradeUI_GUI_OBJ) UPgradeUI_GUI_OBJ->setActive(false);
            if (UPgradeUI_HUD_OBJ) UPgradeUI_HUD_OBJ->setActive(false);
        });
        tweens().alpha(hud, 0, transSpeed).setFrom(1.0f);
    } else if (UPgradeUI_GUI_OBJ) {
        UPgradeUI_GUI_OBJ->setActive(false);
    }
    DisableButtons();
}

void UpgradeShop::DisableButtons() {
    for (Button* b : {Setting_btn, Mainmenu_btn, Play_btn})
        if (b) b->interactable = false;
}

void UpgradeShop::EnableButtons() {
    for (Button* b : {Setting_btn, Mainmenu_btn, Play_btn})
        if (b) b->interactable = true;
}

void UpgradeShop::CataLogMoveIN() {
    isCatalogOpen = true;
    playSfx("swoosh_sfx");
    if (HairCatalogue_Panel_obj) {
        HairCatalogue_Panel_obj->setActive(true);
        tweens().cancelAll(*HairCatalogue_Panel_obj);
        tweens().moveX(*HairCatalogue_Panel_obj, catalogueShownX, transSpeed);
    }
    if (GM) GM->ShowBlur();
    if (ShopPanel::GET) ShopPanel::GET->ShopUI_closeUI_MoveOut();
    // Must follow the shop panel's close, which enables these same buttons; the other way round
    // they would stay pressable under the catalogue.
    DisableButtons();
    if (HairCatalogue_Panel_obj) tweens().alpha(*HairCatalogue_Panel_obj, 1, transSpeed).setFrom(0.0f);
}

void UpgradeShop::CataLogMoveOut() {
    playSfx("swoosh_sfx");
    if (HairCatalogue_Panel_obj) {
        SceneObject& cat = *HairCatalogue_Panel_obj;
        cat.setActive(true);
        tweens().cancelAll(cat);
        // The catalogue counts as open until its slide has finished, which BTN_CloseShop relies on
        // when it decides about the barber buttons.
        tweens().moveX(cat, catalogueHiddenX, transSpeed).setOnComplete([this, &cat] {
            cat.setActive(false);
            isCatalogOpen = false;
        });
        Tweens::writeAlpha(cat, 1);
    } else {
        isCatalogOpen = false;
    }
    // This also renews the blur and disables the HUD buttons, so neither is handled here.
    if (ShopPanel::GET) ShopPanel::GET->ShopUI_MoveIn();
    if (HairCatalogue_Panel_obj) tweens().alpha(*HairCatalogue_Panel_obj, 0, transSpeed).setFrom(1.0f);
}

// Values other than 0 and 1 do nothing.
void UpgradeShop::MoveINGUITweens(int InOut) {
    if (!ExitGame_GT) return;
    if (InOut == 1) ExitGame_GT->Move_IN(true);
    else if (InOut == 0) ExitGame_GT->Move_IN(false);
}

namespace {
// Changes x alone, so a list keeps its height; the two callers below use it in pairs, so that one
// list is in view while the other is inactive and far to the left.
void place(SceneObject* o, float x, bool shown) {
    if (!o) return;
    o->transform.localPosition.x = x;
    o->setActive(shown);
}
}  // namespace

void UpgradeShop::BTN_Unlocked() {
    place(Unlocked_Achv, achvShownX, true);
    place(Locked_Achv, achvAwayX, false);
}

void UpgradeShop::BTN_Locked() {
    place(Unlocked_Achv, achvAwayX, false);
    place(Locked_Achv, achvShownX, true);
}

}  // namespace tw
