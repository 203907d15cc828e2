/*
 * Finds the animator on the first request and compares state names before playing; until there is
 * an animator, current() gives an empty string.
 */
#include "ui_motion/ChangeAnimState.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

namespace tw {

void ChangeAnimState::ChangeAnimation(std::string_view state) {
    if (!anim) anim = object().getComponent<Animator>();
    if (anim && anim->currentState() != state) anim->play(std::string(state));
}

const std::string& ChangeAnimState::current() const {
    static const std::string none;
    return anim ? anim->currentState() : none;
}

}  // namespace tw
