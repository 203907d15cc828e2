#include "frontend/TabGroupHelp.h"

#include <algorithm>

#include "frontend/TabButtonHelp.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/TWcolors.h"

namespace tw {

namespace {
void paint(TabButtonHelp* b, Color background, Color caption) {
    if (!b) return;
    if (b->background) b->background->color = background;
    if (b->text) b->text->color = caption;
}
}  // namespace

void TabGroupHelp::Subscribe(TabButtonHelp* button) { tabButtons.push_back(button); }

void TabGroupHelp::OnTabEnter(TabButtonHelp* button) {
    ResetTabs();
    if (!selectedTab || button != selectedTab) paint(button, tabHover, TWcolors::electromagnectic_color);
}

void TabGroupHelp::OnTabExit(TabButtonHelp*) { ResetTabs(); }

void TabGroupHelp::OnTabSelected(TabButtonHelp* button) {
    selectedTab = button;
    ResetTabs();
    if (!button) return;
    paint(button, tabActive, TWcolors::electromagnectic_color);
    int index = -1;
    if (SceneObject* parent = button->object().parent()) {
        const auto& kids = parent->children();
        auto it = std::find(kids.begin(), kids.end(), &button->object());
        if (it != kids.end()) index = static_cast<int>(it - kids.begin());
    }
    for (size_t k = 0; k < objectToSwap.size(); ++k)
        if (SceneObject* page = objectToSwap[k]) page->setActive(static_cast<int>(k) == index);
}

void TabGroupHelp::ResetTabs() {
    for (TabButtonHelp* b : tabButtons)
        if (!selectedTab || b != selectedTab) paint(b, tabIdle, TWcolors::nephbg_color);
}

}  // namespace tw
