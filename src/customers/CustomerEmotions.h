#pragma once
// Turns waiting into impatience and impatience into a mood: the face, the mood icon, storming
// out of a waiting chair, and blinking.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class Customerbehavior;
class CustomerMovement;
class GameManager;
class SpriteRenderer;
class SceneObject;

class CustomerEmotions : public Component {
public:
    Customerbehavior* customer = nullptr;
    GameManager* GM = nullptr;
    CustomerMovement* customerMovement = nullptr;
    SpriteRenderer* Emotion_spr = nullptr;
    SpriteRenderer* mouth_spr = nullptr;
    SpriteRenderer* brows_spr = nullptr;            // the brows follow the mood with the mouth
    std::vector<std::string> brows_sprs;            // angriest first
    std::string LVL1_Angry_spr, LVL1_Angry_Mouth_spr;
    std::string LVL2_NotHappy_spr, LVL2_NotHappy_Mouth_spr;
    std::string LVL3_Smiley_spr, LVL3_Smiley_Mouth_spr;
    std::string LVL4_Happy_spr, LVL4_Happy_Mouth_spr;
    int lvl1_val = 15, lvl2_val = 11, lvl3_val = 8, lvl4_val = 5;
    float blinkTimer = 6.5f;
    SceneObject* blink_obj = nullptr;
    SceneObject* eyesOpen_obj = nullptr;

    // Follows the customer's patience: the mood shown, and storming out when it runs out.
    void Emotions();
    // Keeps the mood icon about its shop-floor size when the camera closes in on a chair, and
    // moves it down beside the head, clear of the HUD along the top of the screen.
    void placeMoodIcon();
    void blinktimer() { blinkTimer = 6.5f; }
    Routine blink();
    // Impatience per second for a chair level 1..4 (0 for a locked chair).
    float rateFor(int level) const;

protected:
    Vec3 moodIconBase_{};
    bool moodIconBaseKnown_ = false;
    void onEnable() override;
    void start() override;
    void update() override;
};

}  // namespace tw
