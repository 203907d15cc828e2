/*
 * Compares this button's tool with the current entry of the station's CuttingOrder each frame and
 * runs or rests a looping scale tween to match. The station is the one GameManager's
 * whichBarberchair points to.
 */
#include "barbers/toolBTNScale.h"

#include "barbers/Barber.h"
#include "barbers/Tool.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/BarberChairManager.h"

namespace tw {

void toolBTNScale::start() {
    GM = GameManager::GET;
    if (!actualTool) actualTool = object().getComponent<Tool>();
    pulse_ = Engine::get().tweens().scale(object(), Large_size, speed).setLoopPingPong().id();
    // The tween is created running, so it rests until WhichToolisNext picks this tool.
    pauseTween();
}

void toolBTNScale::playTween() {
    Engine::get().tweens().resume(pulse_);
    pulsing_ = true;
}

void toolBTNScale::pauseTween() {
    Engine::get().tweens().pause(pulse_);
    object().transform.localScale = {1, 1, 1};
    pulsing_ = false;
}

void toolBTNScale::WhichToolisNext() {
    if (!GM || !actualTool) return;
    Barber* b = BarberChairManager::stationOf(GM->whichBarberchair);
    if (!b) return;
    if (b->StartCut) {
        pauseTween();
        return;
    }
    int s = b->CuttingStage_val;
    // The stage is checked against the order's length first: with three steps, stage 3 matches no
    // tool and nothing pulses.
    bool next = s >= 0 && s < static_cast<int>(b->CuttingOrder.size()) && !actualTool->whichTool.empty() &&
                b->CuttingOrder[static_cast<size_t>(s)] == actualTool->whichTool;
    if (next && !pulsing_) playTween();
    if (!next && pulsing_) pauseTween();
}

void toolBTNScale::update() {
    // Looked up again for the case that no GameManager existed yet at start.
    if (!GM) GM = GameManager::GET;
    WhichToolisNext();
}

}  // namespace tw
