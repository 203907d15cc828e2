/*
 * Looks up the animator on first use and records the chosen state even when an inactive object
 * keeps it from playing.
 */
#include "ui_motion/ButtonBounceAnime.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

namespace tw {

void ButtonBounceAnime::PlayAnime(int a) {
    if (!animator) animator = object().getComponent<Animator>();
    currentState = a != 0 ? Play_Anime : Idle_Anime;
    if (animator && animator->object().activeInHierarchy()) animator->play(currentState);
}

}  // namespace tw
