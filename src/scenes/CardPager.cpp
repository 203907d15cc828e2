/*
 * Turns pages by switching cards on and off: the two button handlers stop at their end of the list
 * and otherwise go through showPage, which refreshes cards, arrows and text together.
 */
#include "scenes/CardPager.h"

#include <algorithm>

#include "audio/SoundEffectsManager.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void CardPager::showPage(int page) {
    int count = static_cast<int>(pages.size());
    // An empty list keeps current at 0 and reads "1/1", and std::clamp never gets an upper bound
    // below its lower one. With 3 pages, a request for 7 becomes 2 and reads "3/3".
    current = count > 0 ? std::clamp(page, 0, count - 1) : 0;
    for (int p = 0; p < count; ++p)
        for (SceneObject* card : pages[static_cast<size_t>(p)])
            if (card) card->setActive(p == current);
    if (previous) previous->interactable = current > 0;
    if (next) next->interactable = current + 1 < count;
    if (pageText) pageText->text = std::to_string(current + 1) + "/" + std::to_string(std::max(count, 1));
}

void CardPager::BTN_Next() {
    if (current + 1 >= static_cast<int>(pages.size())) return;
    playSfx("click_sfx");
    showPage(current + 1);
}

void CardPager::BTN_Previous() {
    if (current <= 0) return;
    playSfx("click_sfx");
    showPage(current - 1);
}

}  // namespace tw
