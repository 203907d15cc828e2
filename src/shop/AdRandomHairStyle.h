#pragma once
// The reward box on the hairstyles page: every few rewarded advertisements the player watches
// unlock one random hairstyle. Once every hairstyle is unlocked there is nothing left to give:
// the box says the collection is complete and asks for no more advertisements.
#include <string>

#include "platform/Component.h"

namespace tw {

class Animator;
class Button;
class TextLabel;

class AdRandomHairStyle : public Component {
public:
    int currentAdsPlayed = 0;
    int MaxAds = 3;
    TextLabel* Amount_txt = nullptr;
    TextLabel* header_txt = nullptr;
    Animator* animator = nullptr;  // triggers "play" and "idle"
    int randomHairStyle = 0;       // the hairstyle last granted
    std::string saveCAP = "saveCAP";
    Button* button = nullptr;

    void BTN_pressed();
    // The advertisement paid its reward: one step on the counter.
    void AdPlayed();
    // Shows how many of the box's advertisements were watched, or the unlocked word when done.
    void SetText();
    // Stores the count of advertisements watched.
    void SaveCurrentAdsplayed();
    // True while some hairstyle from 2 up is still locked.
    static bool anyLocked();

protected:
    void start() override;
    void update() override;

private:
    void grantReward();
    bool complete_ = false;  // every hairstyle unlocked: the box is finished
};

}  // namespace tw
