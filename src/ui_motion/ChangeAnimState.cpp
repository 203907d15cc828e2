#include "ui_motion/ChangeAnimState.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

namespace tw {

void ChangeAnimState::ChangeAnimation(const std::string& state) {
    if (!anim) anim = object().getComponent<Animator>();
    if (anim && anim->currentState() != state) anim->play(state);
}

const std::string& ChangeAnimState::current() const {
    static const std::string none;
    return anim ? anim->currentState() : none;
}

}  // namespace tw
