#include "scenes/LiveTexts.h"

#include "frontend/setLanguage.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace tw {

void LiveTexts::update() {
    const Words& w = currentWords();
    if (reportTitle) reportTitle->text = w.dayCompleted_txt;
    if (mat) mat->text = w.welcome_txt;
}

}  // namespace tw
