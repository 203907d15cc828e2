#include "barbers/tools.h"

#include "barbers/Tool.h"

namespace tw {


Tool* tools::find(const std::string& name) const {
    for (auto* t : toolButtons)
        if (t->whichTool == name) return t;
    return nullptr;
}

float tools::workingTime(const std::string& name) const {
    Tool* t = find(name);
    // Taken from the tool's level, not from its button's last frame: in automatic mode the
    // buttons are hidden, and a hidden button has no frames.
    return t ? t->levelWorkingTime() : 0;
}

bool tools::isCuttingTool(const std::string& n) {
    return n == electricClipper || n == ElectricTrimmer || n == Scissor || n == StraightRazor;
}

bool tools::isComb(const std::string& n) { return n == AfroComb || n == HairComb; }

}  // namespace tw
