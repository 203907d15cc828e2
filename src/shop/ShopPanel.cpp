/*
 * Slides the shop panel in and out and keeps the screen around it in step. The button handlers add
 * the moves of the barber, side and exit buttons to the bare slides, while the hairstyle catalogue
 * in UpgradeShop calls the bare slides directly. Each update refreshes the title in the current
 * language and lets WhichShop, which a tab click sets, decide which collection count UpgradeShop
 * shows.
 */
#include "shop/ShopPanel.h"

#include "audio/SoundEffectsManager.h"
#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/GUITween.h"
#include "ui_motion/barberButtonsPanel.h"
#include "ui_motion/sideButtonsMove.h"

namespace tw {


namespace {
GUITween* exitButton() { return UpgradeShop::GET ? UpgradeShop::GET->ExitGame_GT : nullptr; }
}  // namespace

bool ShopPanel::isOpen() const { return _gameObject && _gameObject->activeSelf(); }

void ShopPanel::update() {
    if (Shop_name_TMP) Shop_name_TMP->text = currentWords().shop;
    auto* up = UpgradeShop::GET;
    if (!up) return;
    if (WhichShop == whichShop::HairStyles) up->setHairStyleCollection();
    else if (WhichShop == whichShop::Shop) up->setShopCollection();
    else up->setCollectionsFalse();
}

void ShopPanel::BTN_CallShop() {
    playSfx("click_sfx");
    ShopUI_MoveIn();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_OUT();
    if (GUITween* exit = exitButton()) exit->Move_IN(false);
}

void ShopPanel::BTN_CloseShop() {
    ShopUI_closeUI_MoveOut();
    // The slide itself leaves the blur alone, since CataLogMoveIN runs the same slide while the
    // catalogue still needs the blur behind it.
    if (GameManager::GET) GameManager::GET->HideBlur();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_IN();
    if (GUITween* exit = exitButton()) exit->Move_IN(true);
    // While the catalogue is still sliding out the barber buttons stay away.
    if (!(UpgradeShop::GET && UpgradeShop::GET->isCatalogOpen) && barberButtonsPanel::GET)
        barberButtonsPanel::GET->Move_IN();
}

void ShopPanel::ShopUI_MoveIn() {
    if (GameEvents::current) GameEvents::current->SetLang();
    if (!_gameObject) return;
    SceneObject& panel = *_gameObject;
    panel.setActive(true);
    playSfx("swoosh_sfx");
    // An unfinished close slide would end by switching the panel off, so it is cancelled before
    // the new one starts.
    tweens().cancelAll(panel);
    tweens().moveX(panel, shownX, GameManager::SpeedUI);
    if (GameManager::GET) GameManager::GET->ShowBlur();
    if (UpgradeShop::GET) UpgradeShop::GET->DisableButtons();
    tweens().alpha(panel, 1, GameManager::SpeedUI).setFrom(0.0f);
}

void ShopPanel::ShopUI_closeUI_MoveOut() {
    if (UpgradeShop::GET) UpgradeShop::GET->EnableButtons();
    playSfx("swoosh_sfx");
    if (!_gameObject) return;
    SceneObject& panel = *_gameObject;
    tweens().cancelAll(panel);
    tweens().moveX(panel, closedX, GameManager::SpeedUI).setOnComplete([&panel] { panel.setActive(false); });
    tweens().alpha(panel, 0, GameManager::SpeedUI).setFrom(1.0f);
}

// The panel stays active here, so isOpen still answers true, and the blur and HUD buttons are left
// as they were.
void ShopPanel::ShopUI_Upbox_MoveOut() {
    playSfx("swoosh_sfx");
    if (!_gameObject) return;
    tweens().cancelAll(*_gameObject);
    tweens().moveX(*_gameObject, upboxX, 0.7f);
}

}  // namespace tw
