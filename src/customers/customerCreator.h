#pragma once
// Draws a customer's looks: head, nose, ears, moustache or not, and a set of clothes that
// every clothing piece follows.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tw {

class SpriteRenderer;
class SceneObject;
enum class StartHair : int;

class customerCreator : public Component {
public:
    int WhichSet = 0;
    int MAXSet = 1;
    std::vector<std::string> baseHeads;
    SpriteRenderer* baseHead_spr = nullptr;
    int maxHead = 1;
    std::vector<std::string> baseNoses;
    SpriteRenderer* baseNose_spr = nullptr;
    int maxNose = 1;
    std::vector<std::string> ears_sprs;
    SpriteRenderer* Ear_spr = nullptr;
    int maxEars = 1;
    bool hasMoostage = false;
    int RandomMoostage = 0;
    SceneObject* moostage_obj = nullptr;
    // Hands are drawn in the skin tone of the head with the same index.
    std::vector<std::string> hands_front, hands_back;
    SpriteRenderer* handFront_spr = nullptr;
    SpriteRenderer* handBack_spr = nullptr;
    std::string smallHair, mediumHair, largeHair;
    int headIndex = 0;

    void createChar();
    const std::string& startHairSprite(StartHair hair) const;
};

}  // namespace tw
