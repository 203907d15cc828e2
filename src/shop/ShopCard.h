#pragma once
// What the cards and pages of the shop share: the player's level as a card reads it, parts shown
// or hidden where they exist, labels rewritten only when their text changes, and the way both
// kinds of chair (barber and waiting) show their level.
#include <array>
#include <string>

namespace tw {

class SceneObject;
class TextLabel;
struct BuyButton;

// The player's level, or `absent` where the scene has no player.
int playerLevelOr(int absent);

// A missing object is skipped.
void show(SceneObject* o, bool on);

// A missing label is skipped; a label that already reads `text` is left as it is.
void setText(TextLabel* label, const std::string& text);

// What a chair's card offers at the chair's level.
enum class ChairOffer {
    None,       // a level no chair can have: the card is left as it was
    Top,        // level 4, nothing more to buy
    NextStep,   // the next step (the unlock at level 0) can be bought now
    WaitsForLevel,  // the next step waits for a higher player level
};

// Brings a chair's card up to date for `level` (0 locked, 1 to 4 bought): its face, its call for
// attention, the level text, the player level the next step waits for or "unlocked" at the top,
// and the chair's picture on the card. `requirements` are the player levels each step needs;
// the card's parts and texts are written only where `write` (what they are made from changed),
// the call for attention and the pulse every time. The price is the chair's own to show.
ChairOffer showChairCard(BuyButton& card, TextLabel* levelText, const std::array<SceneObject*, 4>& pictures,
                         int level, const std::array<float, 4>& requirements, int player, bool write);

}  // namespace tw
