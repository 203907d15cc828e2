#pragma once
// The nine cutting orders: which tool each step of a haircut takes, by the customer's start
// hair and request. Each order exists once in the scene under its name.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tw {

class Barber;
class tools;

class CutOrder : public Component {
public:
    CutOrder() = default;
    CutOrder(std::string name, std::vector<std::string> manual, std::vector<std::string> automatic)
        : orderName(std::move(name)), MaxCuttingStage(static_cast<int>(manual.size())),
          steps(std::move(manual)), autoSteps(std::move(automatic)) {}
    std::string orderName;               // "small_CutOrder3", ...
    int MaxCuttingStage = 0;
    std::vector<std::string> steps;      // manual order
    std::vector<std::string> autoSteps;  // what the automatic cutter runs

    // Loads the order into station 1..3; any other number does nothing.
    void HairCutProcess(int barber);
    // Sets up the station's next automatic step.
    void AutoCutter(Barber& barber, tools* toolsData);

    // The order of that name in the scene, or none.
    static CutOrder* find(const std::string& name);
    // The order for a start hair (0 small, 1 medium, 2 large) and request, or "" for none.
    static std::string orderFor(int startHair, int request);
    // The nine orders with their steps.
    struct Definition {
        const char* name;
        std::vector<std::string> steps, autoSteps;
    };
    static const std::vector<Definition>& definitions();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace tw
