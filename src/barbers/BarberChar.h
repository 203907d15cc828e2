#pragma once
// A barber character as the work station sees it: its level and its skill amounts.
#include <string>

#include "platform/Component.h"

namespace tw {

class BarberChar : public Component {
public:
    std::string BarberName;
    int Barber_id = 0;
    int currentLvL = 1;
    float currentXP = 0;
    float MaxXP = 100;
    int SkillPoints = 0;
    float cuttingEdgeAmount = 0;  // shortens cutting tools' steps, 0..1
    float UntangledAmount = 0;    // shortens combs' steps, 0..1
    float CharismaAmount = 0;     // slows impatience at this barber's chair, 0..1
};

}  // namespace tw
