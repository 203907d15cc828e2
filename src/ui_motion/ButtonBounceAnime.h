#pragma once
// A button's pair of animator states: resting, or bouncing to say "press me". Unlike
// ChangeAnimState it replays the state even when it is the one already playing.
#include <string>

#include "platform/Component.h"

namespace tw {

class Animator;

class ButtonBounceAnime : public Component {
public:
    std::string Idle_Anime = "BTNScale_idle";
    std::string Play_Anime = "BTNScale_play";
    std::string currentState;
    Animator* animator = nullptr;  // found on the same object when not set

    // a != 0 plays `Play_Anime`, a == 0 `Idle_Anime`.
    void PlayAnime(int a);
};

}  // namespace tw
