#pragma once
// The screen of our own advertisement: a card about one of the game's features over the whole
// screen, with its countdown, a bar that fills while it plays, and the collect button once the
// countdown is over. It draws what the house provider is doing and hands the player's presses
// back to it.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class Button;
class CanvasGroup;
class HouseAdProvider;
class SceneObject;
class TextLabel;
class UIImage;
struct Words;

class HouseAdView : public Component {
public:
    // One card: its title and text (fields of the language tables) and its picture, a group of
    // art that floats gently while the card plays.
    struct Card {
        const std::string Words::*title = nullptr;
        const std::string Words::*body = nullptr;
        SceneObject* picture_obj = nullptr;
    };
    struct Floating {
        SceneObject* obj = nullptr;
        Vec3 base;
        float height = 0;  // canvas units up and down
        float phase = 0;   // radians
    };

    HouseAdProvider* house = nullptr;
    SceneObject* panel_obj = nullptr;  // the whole screen, shown only while a card plays
    CanvasGroup* panel_group = nullptr;
    SceneObject* card_obj = nullptr;
    TextLabel* tag_TMP = nullptr;
    TextLabel* title_TMP = nullptr;
    TextLabel* body_TMP = nullptr;
    TextLabel* caption_TMP = nullptr;  // "Reward in" during the countdown, then "ready"
    TextLabel* count_TMP = nullptr;
    SceneObject* countBadge_obj = nullptr;
    UIImage* progress_img = nullptr;
    SceneObject* collect_obj = nullptr;
    TextLabel* collect_TMP = nullptr;
    std::vector<Card> cards;
    std::vector<Floating> floating;

    // The collect button: the reward, once the countdown is over.
    void BTN_Collect();

protected:
    void update() override;

private:
    int shownCard_ = -2;
    int shownSeconds_ = -1;
};

// The language-table field called `name`, or null when there is none.
const std::string Words::*wordsField(const std::string& name);

}  // namespace tw
