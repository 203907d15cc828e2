/*
 * Colours one tab on behalf of the shared tab strip, skipping a missing image or caption.
 */
#include "frontend/TabGroupHelp.h"

#include "ui_motion/TWcolors.h"

namespace tw {

void TabGroupHelp::paint(TabButtonHelp& tab, Color background, bool lit) {
    if (tab.background) tab.background->color = background;
    if (tab.text) tab.text->color = lit ? TWcolors::electromagnectic_color : TWcolors::nephbg_color;
}

}  // namespace tw
