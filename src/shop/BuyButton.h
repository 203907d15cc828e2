#pragma once
// The buy button of a shop card and its three faces. Every kind of shop item (chairs, tools,
// hairstyles) carries these parts under the same names and shows one face at a time.
#include <string>

namespace tw {

class SceneObject;
class TextLabel;
class ChangeAnimState;
class UIParticleBurst;

struct BuyButton {
    SceneObject* button = nullptr;               // the object with the Button
    ChangeAnimState* BTN_Anime = nullptr;        // "ScalingLoopButton" / "IdleButton"
    SceneObject* buttonType_text_obj = nullptr;  // text face
    SceneObject* buttonType_amount_obj = nullptr;  // price face
    SceneObject* Locked_icon = nullptr;
    SceneObject* hairStyle_icon = nullptr;       // the item's own icon
    SceneObject* buyPlus_icon = nullptr;
    TextLabel* UnlockedBTNtext_TMP = nullptr;
    TextLabel* AmountBTNtext_TMP = nullptr;
    UIParticleBurst* coinEffect_efx = nullptr;   // spawned at the card after a purchase
    SceneObject* coinEfx_pos = nullptr;

    enum class Face { Price, Padlock, Waiting };
    void showFace(Face face);
    void setInteractable(bool on);
    bool interactable() const;
    // The pulse of the button, shown only while the given page is the open one.
    void pulse(bool on, bool pageOpen);
    // Bursts coins from the card, as a purchase does.
    void spawnCoins();
};

// A requirement written as a plain number, without decimals when whole: 5 -> "5", 5.5 -> "5.5".
std::string plainNumber(float value);

}  // namespace tw
