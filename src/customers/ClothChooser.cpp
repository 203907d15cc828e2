/*
 * Copies the sprite for the creator's WhichSet to the renderer, checking every frame so a later
 * change of set is picked up.
 */
#include "customers/ClothChooser.h"

#include <algorithm>

#include "customers/customerCreator.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace tw {

void ClothChooser::start() { renderer_ = object().getComponent<SpriteRenderer>(); }

void ClothChooser::update() {
    if (!renderer_ || !creator || sprites.empty()) return;
    // With three sprites, set 5 shows the last and -1 the first.
    size_t i = static_cast<size_t>(std::clamp(creator->WhichSet, 0, static_cast<int>(sprites.size()) - 1));
    if (renderer_->sprite != sprites[i]) renderer_->sprite = sprites[i];
}

}  // namespace tw
