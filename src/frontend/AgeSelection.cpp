#include "frontend/AgeSelection.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tw {

int AgeSelection::ageFor(float value) {
    // In double, so that a slider value such as 0.13f (0.1299999952...) still reads 13.
    double x = static_cast<double>(value) * 100.0;
    double whole = std::round(x);
    if (std::abs(x - std::trunc(x)) == 0.5) whole = 2.0 * std::round(x / 2.0);
    return static_cast<int>(whole);
}

void AgeSelection::SetText(float value) {
    if (Age) Age->text = std::to_string(ageFor(value));
}

void AgeSelection::update() {
    if (!slider || !slider->interactable) return;
    auto& engine = Engine::get();
    int step = (engine.keyDown("Right") ? 1 : 0) - (engine.keyDown("Left") ? 1 : 0);
    // One year a press, landing on whole years however the pointer left it.
    if (step != 0) slider->setValue(static_cast<float>(ageFor(slider->value) + step) / 100.0f);
}

}  // namespace tw
