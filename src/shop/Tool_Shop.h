#pragma once
// A tool's upgrade: its kind, its level and the working time of a step at each level.
// Buying levels happens in the tool shop; until then every tool is at level 1.
#include <string>

#include "platform/Component.h"

namespace tw {

enum class WhichTool { HairCombs = 0, ElectricClipper = 1, AfroComb = 2, DusterBrush = 3, StraightRazor = 4,
                       Scissors = 5, TwistComb = 6, ElectricTrimmer = 7 };
// The tool's name in cutting orders; empty for a kind no order uses.
const char* toolName(WhichTool kind);

class Tool_Shop : public Component {
public:
    WhichTool whichTool = WhichTool::HairCombs;
    int Tool_UpgradeLVL_val = 1;
    float lvl1WaitTime = 0, lvl2WaitTime = 0, lvl3WaitTime = 0, lvl4WaitTime = 0;
    std::string SaveTool_UpgradeLVl;
};

}  // namespace tw
