#pragma once
// The developer key that bounces every bouncing button at once, to check them by eye.
#include <string>

#include "platform/Engine.h"

namespace tw {

inline bool eKeyDown() {
    static const std::string kKey = "E";
    return Engine::get().keyDown(kKey);
}

}  // namespace tw
