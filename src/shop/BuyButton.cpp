/*
 * Switches the parts of a shop card's buy button between its faces, and formats numbers for
 * display.
 */
#include "shop/BuyButton.h"

#include <cmath>
#include <fmt/format.h>

#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/ShopCard.h"
#include "ui_motion/ChangeAnimState.h"
#include "ui_motion/UIParticleBurst.h"

namespace tw {

// Only the Price face can be pressed; every other face shows the text in place of the amount.
void BuyButton::showFace(Face face) {
    bool price = face == Face::Price;
    setInteractable(price);
    show(hairStyle_icon, face != Face::Padlock);
    show(Locked_icon, face == Face::Padlock);
    show(buyPlus_icon, price);
    show(buttonType_text_obj, !price);
    show(buttonType_amount_obj, price);
}

void BuyButton::setInteractable(bool on) {
    if (button)
        if (auto* b = button->getComponent<Button>()) b->interactable = on;
}

bool BuyButton::interactable() const {
    auto* b = button ? button->getComponent<Button>() : nullptr;
    return b && b->interactable;
}

// While the page is closed the request is dropped, not kept, so it has to be repeated once the
// page is open.
void BuyButton::pulse(bool on, bool pageOpen) {
    if (pageOpen && BTN_Anime) BTN_Anime->ChangeAnimation(on ? "ScalingLoopButton" : "IdleButton");
}

void BuyButton::spawnCoins() {
    if (coinEffect_efx) coinEffect_efx->emit();
}

std::string plainNumber(float value) {
    // Whole values below a billion print without a fraction or exponent: 1500 gives "1500", while
    // 2.5 falls through to "2.5".
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    return fmt::format("{:g}", value);
}

}  // namespace tw
