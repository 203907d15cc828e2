/*
 * Dresses a customer by drawing random indices into the sprite lists and writing the chosen
 * sprites to whichever renderers are wired. The head index is drawn first and kept, because both
 * hands reuse it further down. The set number is only stored here, for the clothing pieces to
 * follow.
 */
#include "customers/customerCreator.h"

#include "customers/Customerbehavior.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace tw {

void customerCreator::createChar() {
    auto& rnd = Engine::get().random();
    // Element 0 of each list is never drawn.
    headIndex = rnd.range(1, maxHead);
    // An index past the end of the list leaves the earlier sprite showing instead of reading out
    // of bounds.
    if (baseHead_spr && headIndex < static_cast<int>(baseHeads.size())) baseHead_spr->sprite = baseHeads[static_cast<size_t>(headIndex)];
    int nose = rnd.range(1, maxNose);
    if (baseNose_spr && nose < static_cast<int>(baseNoses.size())) baseNose_spr->sprite = baseNoses[static_cast<size_t>(nose)];
    int ear = rnd.range(1, maxEars);
    if (Ear_spr && ear < static_cast<int>(ears_sprs.size())) Ear_spr->sprite = ears_sprs[static_cast<size_t>(ear)];
    WhichSet = rnd.range(0, MAXSet);
    RandomMoostage = rnd.range(0, 2);
    hasMoostage = RandomMoostage == 0;
    if (moostage_obj) moostage_obj->setActive(hasMoostage);
    if (handFront_spr && headIndex < static_cast<int>(hands_front.size()))
        handFront_spr->sprite = hands_front[static_cast<size_t>(headIndex)];
    if (handBack_spr && headIndex < static_cast<int>(hands_back.size()))
        handBack_spr->sprite = hands_back[static_cast<size_t>(headIndex)];
}

const std::string& customerCreator::startHairSprite(StartHair hair) const {
    return hair == StartHair::Large ? largeHair : hair == StartHair::Medium ? mediumHair : smallHair;
}

}  // namespace tw
