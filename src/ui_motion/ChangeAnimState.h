#pragma once
// Switches an animator between named states, restarting nothing when the state is already
// playing, so that callers may ask for the same state every frame.
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace tw {

class Animator;

class ChangeAnimState : public Component {
public:
    Animator* anim = nullptr;  // found on the same object when not set

    // A view: the cards ask by literal every frame, which as a string would be built each time.
    void ChangeAnimation(std::string_view state);
    const std::string& current() const;
};

}  // namespace tw
