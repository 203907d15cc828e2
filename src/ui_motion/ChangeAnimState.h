#pragma once
// Switches an animator between named states, restarting nothing when the state is already
// playing, so that callers may ask for the same state every frame.
#include <string>

#include "platform/Component.h"

namespace tw {

class Animator;

class ChangeAnimState : public Component {
public:
    Animator* anim = nullptr;  // found on the same object when not set

    void ChangeAnimation(const std::string& state);
    const std::string& current() const;
};

}  // namespace tw
