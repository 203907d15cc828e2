/*
 * Redraws the house advertisement's screen each frame from the provider's state: card, countdown,
 * progress and collect button. Time and phase stay in the provider; the view remembers just the
 * card and the seconds it last drew, and resets both when no card is showing.
 */
#include "ads_social/HouseAdView.h"

#include <algorithm>
#include <cmath>

#include "ads_social/HouseAdProvider.h"
#include "frontend/setLanguage.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

namespace {
void setText(TextLabel* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}
void show(SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
// A quick grow with a small overshoot, as a card lands on the screen.
float landing(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float c1 = 1.70158f, c3 = c1 + 1;
    // Gives 0 at t = 0, about 1.09 at t = 0.5 and exactly 1 at t = 1.
    return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}
}  // namespace

// The macro list expands to one name comparison per field, so a field added to that list is found
// here too.
const std::string Words::*wordsField(const std::string& name) {
#define TW_WORDS_MATCH(field) \
    if (name == #field) return &Words::field;
    TW_WORDS_FIELDS(TW_WORDS_MATCH)
#undef TW_WORDS_MATCH
    return nullptr;
}

void HouseAdView::BTN_Collect() {
    if (house) house->collect();
}

void HouseAdView::update() {
    const bool showing = house && house->isShowing();
    show(panel_obj, showing);
    if (!showing) {
        // Values no real card or countdown can have, so the next show redraws both; -1 already
        // means there are no cards.
        shownCard_ = -2;
        shownSeconds_ = -1;
        return;
    }
    const Words& w = currentWords();
    // Wraps when the provider counts more cards than the view has: card 2 of two cards draws card
    // 0.
    const int card = cards.empty() ? -1 : house->card() % static_cast<int>(cards.size());
    if (card != shownCard_) {
        for (size_t i = 0; i < cards.size(); ++i) show(cards[i].picture_obj, static_cast<int>(i) == card);
        shownCard_ = card;
    }
    if (card >= 0) {
        // Both field pointers of a card must be set, as they are followed unchecked.
        setText(title_TMP, w.*(cards[static_cast<size_t>(card)].title));
        setText(body_TMP, w.*(cards[static_cast<size_t>(card)].body));
    }
    setText(tag_TMP, w.adTag_txt);
    setText(collect_TMP, w.adCollect_txt);

    // The card fades in and lands in the first half second; its art floats while it plays.
    const float t = house->shownFor();
    if (panel_group) panel_group->alpha = std::clamp(t / 0.25f, 0.0f, 1.0f);
    if (card_obj) {
        float k = 0.85f + 0.15f * landing(t / 0.45f);
        card_obj->transform.localScale = {k, k, 1};
    }
    // Offsets start from the stored base, so the art never drifts.
    for (auto& f : floating)
        if (f.obj && f.obj->activeInHierarchy())
            f.obj->transform.localPosition = {f.base.x, f.base.y + f.height * std::sin(t * 2.4f + f.phase), f.base.z};

    const bool over = house->countdownOver();
    const int left = house->secondsLeft();
    if (left != shownSeconds_) {
        shownSeconds_ = left;
        setText(count_TMP, std::to_string(left));
    }
    setText(caption_TMP, over ? w.adRewardReady_txt : w.adRewardIn_txt);
    show(countBadge_obj, !over);
    show(collect_obj, over);
    if (progress_img) progress_img->fillAmount = house->progress();
}

}  // namespace tw
