/*
 * Starts the menu, button and camera moves, each only if its object exists, then updates the
 * current chair's zoom flag and stool state.
 */
#include "barbers/ZoomOut.h"

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/CameraZoom.h"
#include "daycycle/GameManager.h"
#include "shop/BarberChairManager.h"
#include "ui_motion/barberButtonsPanel.h"

namespace tw {

void ZoomOut::BTN_ZoomOutBarberChair() {
    playSfx("back_sfx");
    auto* gm = GameManager::GET;
    if (gm) gm->BarberMenu_MoveOut();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_IN();
    if (CameraZoom::GET) CameraZoom::GET->MoveCam_toBarberShopPlay();
    if (!gm || !BarberChairManager::GET) return;
    Barber* b = BarberChairManager::GET->station(gm->whichBarberchair);
    if (!b) return;
    b->isBarberZoomIN = false;
    // A step may still be running when the player leaves, so StartCut decides the state.
    b->BarStoolStates = b->StartCut ? barStoolStates::Busy : barStoolStates::WaitingForBarber;
}

}  // namespace tw
