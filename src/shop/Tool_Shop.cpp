#include "shop/Tool_Shop.h"

namespace tw {

const char* toolName(WhichTool kind) {
    switch (kind) {
        case WhichTool::HairCombs: return "HairComb";
        case WhichTool::ElectricClipper: return "electricClipper";
        case WhichTool::AfroComb: return "AfroComb";
        case WhichTool::DusterBrush: return "DusterBrush";
        case WhichTool::StraightRazor: return "StraightRazor";
        case WhichTool::Scissors: return "Scissor";
        case WhichTool::TwistComb: return "";
        case WhichTool::ElectricTrimmer: return "ElectricTrimmer";
    }
    return "";
}

}  // namespace tw
