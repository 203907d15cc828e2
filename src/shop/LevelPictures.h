#pragma once
// Chairs and tools have one picture per level 1..4: exactly the current level's shows.
#include <array>

#include "platform/SceneObject.h"

namespace tw {

inline void showLevelPicture(const std::array<SceneObject*, 4>& pictures, int level) {
    for (int i = 0; i < 4; ++i)
        if (SceneObject* p = pictures[static_cast<size_t>(i)]) p->setActive(level == i + 1);
}

}  // namespace tw
