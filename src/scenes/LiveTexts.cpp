#include "scenes/LiveTexts.h"

#include "frontend/setLanguage.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace tw {

void LiveTexts::update() {
    const Words& w = currentWords();
    // The offer beside the report already says the day is complete; the report is the shop's.
    if (reportTitle) reportTitle->text = w.YourBarbershop;
    if (mat) mat->text = w.welcome_txt;
}

}  // namespace tw
