/*
 * Turns one press of Escape into the single action that fits what is on screen. decide() looks at
 * the open panels and the state of the day without changing anything, and returns the first match.
 * nextAction() reports that choice as text and Press() carries it out, so the two agree as long as
 * the state is the same. update() calls Press() when the engine reports the key.
 */
#include "scenes/BackKey.h"

#include "ads_social/AdsManager.h"
#include "ads_social/reviewUS.h"
#include "ads_social/shareButton.h"
#include "barbers/CameraZoom.h"
#include "barbers/ZoomOut.h"
#include "barbers/barberMenu.h"
#include "daycycle/ExistGame.h"
#include "daycycle/GameManager.h"
#include "daycycle/inGamePausePanel.h"
#include "frontend/MainMenu.h"
#include "frontend/helpPanel.h"
#include "frontend/resetGamePanel.h"
#include "frontend/warningMessage.h"
#include "persistence/SaveGame.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/ShopPanel.h"
#include "shop/UpgradeShop.h"

namespace tw {

namespace {
// A null object counts as not shown, so callers need not test the object itself.
bool shown(const SceneObject* o) { return o && o->activeSelf(); }

enum class Back { Nothing, CloseAd, CloseReview, CloseShare, CloseWarning, CancelReset, CloseSettings, CloseHelp, UnPause, CloseCatalogue, CloseShop, CloseBarberMenu, ZoomOut, Pause, Exit };

// The order of the tests is the priority: a press closes one thing, and what lies under it waits
// for a later press. With the catalogue and the shop both open, the first press gives
// CloseCatalogue and, once that is closed, the next gives CloseShop. A new panel has to be placed
// above whatever it covers.
Back decide() {
    // An advertisement covers everything, and the review and share panels sit over the rest.
    if (AdsManager::ads && AdsManager::ads->isShowing()) return Back::CloseAd;
    if (reviewUS::GET && reviewUS::GET->isOpen()) return Back::CloseReview;
    if (shareButton::GET && shareButton::GET->isOpen()) return Back::CloseShare;
    auto* gm = GameManager::GET;
    // The panels tested above can be closed without a GameManager; the switch at the end reads its
    // state, so the rest stops here when there is none.
    if (!gm) return Back::Nothing;
    // Once the game is exiting, the key does nothing more, whatever panel is still open below this
    // test.
    if (ExistGame::GET && ExistGame::GET->exiting()) return Back::Nothing;
    if (warningMessage::GET && shown(warningMessage::GET->_gameObject_obj)) return Back::CloseWarning;
    // A confirmed reset cannot be taken back; one still asked about is cancelled.
    if (SaveGame::GET && SaveGame::GET->resetPending()) return Back::Nothing;
    if (resetGamePanel::GET && resetGamePanel::GET->isAsking()) return Back::CancelReset;
    if (MainMenu::GET && shown(MainMenu::GET->SettingsTab_OBJ)) return Back::CloseSettings;
    if (inGamePausePanel::GET && shown(inGamePausePanel::GET->_gameObject)) return Back::UnPause;
    if (helpPanel::GET && helpPanel::GET->isOpen()) return Back::CloseHelp;
    auto* up = UpgradeShop::GET;
    if (up && up->isCatalogOpen && shown(up->HairCatalogue_Panel_obj)) return Back::CloseCatalogue;
    if (ShopPanel::GET && ShopPanel::GET->isOpen()) return Back::CloseShop;
    if (barberMenu::GET && shown(barberMenu::GET->_gameObject)) return Back::CloseBarberMenu;
    switch (gm->barState) {
        case BarSates::StartDay:
        case BarSates::StopDay:
            // With a station zoomed in, the first press zooms out; only when none is does a press
            // pause the day.
            return gm->anyStationZoomedIn() ? Back::ZoomOut : Back::Pause;
        case BarSates::Barbershop_Upgrade:
        case BarSates::MainMenu:
            return ExistGame::betweenDays() ? Back::Exit : Back::Nothing;
        default:
            // The report closes with its own button: the day's income must be seen.
            return Back::Nothing;
    }
}
}  // namespace

// Changes nothing, so it can be asked at any time; an empty string means that a press would do
// nothing.
const char* BackKey::nextAction() const {
    switch (decide()) {
        case Back::Nothing: return "";
        case Back::CloseAd: return "CloseAd";
        case Back::CloseReview: return "CloseReview";
        case Back::CloseShare: return "CloseShare";
        case Back::CloseWarning: return "CloseWarning";
        case Back::CancelReset: return "CancelReset";
        case Back::CloseSettings: return "CloseSettings";
        case Back::CloseHelp: return "CloseHelp";
        case Back::UnPause: return "UnPause";
        case Back::CloseCatalogue: return "CloseCatalogue";
        case Back::CloseShop: return "CloseShop";
        case Back::CloseBarberMenu: return "CloseBarberMenu";
        case Back::ZoomOut: return "ZoomOut";
        case Back::Pause: return "Pause";
        case Back::Exit: return "Exit";
    }
    // The switch has no default, which lets a compiler warn when a new Back value has no name
    // here; this return serves only a value outside the enum.
    return "";
}

void BackKey::Press() {
    // The cases from CloseAd to CloseBarberMenu use their GET pointers untested because decide()
    // returns those values only after finding the same pointer set.
    switch (decide()) {
        case Back::Nothing: break;
        case Back::CloseAd: AdsManager::ads->BackKey(); break;
        case Back::CloseReview: reviewUS::GET->BTN_ClosePanel(); break;
        case Back::CloseShare: shareButton::GET->BTN_Close(); break;
        case Back::CloseWarning: warningMessage::GET->Move_OUT(); break;
        case Back::CancelReset: resetGamePanel::GET->BTN_BackReset(); break;
        case Back::CloseSettings: MainMenu::GET->BTN_Back_Settings(); break;
        case Back::CloseHelp: helpPanel::GET->BTN_ClosePanel(); break;
        case Back::UnPause: inGamePausePanel::GET->BTN_UnPause(); break;
        case Back::CloseCatalogue: UpgradeShop::GET->CataLogMoveOut(); break;
        case Back::CloseShop: ShopPanel::GET->BTN_CloseShop(); break;
        case Back::CloseBarberMenu: barberMenu::GET->BarberMenu_MoveOUT(); break;
        case Back::ZoomOut:
            // decide() chose this from the stations alone and never looked at ZoomOut::GET, so it
            // is tested here.
            if (ZoomOut::GET) ZoomOut::GET->BTN_ZoomOutBarberChair();
            break;
        case Back::Pause: inGamePausePanel::GET->BTN_Pause(); break;
        case Back::Exit:
            if (ExistGame::GET) ExistGame::GET->Exit();
            break;
    }
}

void BackKey::update() {
    if (Engine::get().keyDown("Escape")) Press();
}

}  // namespace tw
