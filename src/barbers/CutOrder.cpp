/*
 * Turns a customer's start hair and request into a list of tools at a chair. orderFor yields a
 * name, find looks up the component that registered under it, HairCutProcess copies the manual
 * steps into the station, and AutoCutter picks one automatic step per call from the station's
 * stage. The registry holds plain pointers, so an order must take itself out when destroyed.
 */
#include "barbers/CutOrder.h"

#include <map>

#include "barbers/Barber.h"
#include "barbers/tools.h"
#include "shop/BarberChairManager.h"

namespace tw {
namespace {
std::map<std::string, CutOrder*>& registry() {
    static std::map<std::string, CutOrder*> r;
    return r;
}
}  // namespace

const std::vector<CutOrder::Definition>& CutOrder::definitions() {
    const std::string C = tools::HairComb, K = tools::electricClipper, B = tools::DusterBrush,
                      R = tools::StraightRazor, T = tools::ElectricTrimmer, A = tools::AfroComb, S = tools::Scissor;
    // Each row gives the manual steps, then the automatic ones. The two may differ, as in
    // med_CutOrder5_1, where the automatic run takes the clipper before the comb, but they are
    // equally long in every row; MaxCuttingStage is counted from the manual list alone.
    static const std::vector<Definition> kOrders = {
        {"small_CutOrder3", {C, K, B}, {C, K, B}},
        {"small_CutOrder4", {C, K, R, B}, {C, K, K, B}},
        {"small_CutOrder5", {C, K, T, R, B}, {C, K, T, R, B}},
        {"med_CutOrder5_1", {A, S, C, K, B}, {A, S, K, C, B}},
        {"med_CutOrder5_2", {A, S, K, R, B}, {A, S, K, R, B}},
        {"med_CutOrder7", {A, S, C, K, T, R, B}, {A, S, C, K, T, R, B}},
        {"Large_CutOrder6", {A, S, K, C, K, B}, {A, S, K, C, K, B}},
        {"Large_CutOrder7", {A, S, K, C, K, R, B}, {A, S, K, C, K, R, B}},
        {"Large_CutOrder8", {A, S, K, A, K, T, R, B}, {A, S, K, A, K, T, R, B}},
    };
    return kOrders;
}

std::string CutOrder::orderFor(int startHair, int request) {
    if (request < 0 || request > 17) return "";
    // Picks the column: start hair 1 with request 11 is group 1 and gives med_CutOrder5_2.
    int group = (request == 0 || request == 1) ? 0 : (request == 2 || request == 11) ? 1 : 2;
    static const char* kTable[3][3] = {{"small_CutOrder3", "small_CutOrder4", "small_CutOrder5"},
                                       {"med_CutOrder5_1", "med_CutOrder5_2", "med_CutOrder7"},
                                       {"Large_CutOrder6", "Large_CutOrder7", "Large_CutOrder8"}};
    if (startHair < 0 || startHair > 2) return "";
    return kTable[startHair][group];
}

// The name must be set before awake; a later order of the same name replaces the earlier one.
void CutOrder::awake() { registry()[orderName] = this; }

void CutOrder::onDestroy() {
    auto it = registry().find(orderName);
    // Erases only its own entry, so an order that has since taken over the name stays findable.
    if (it != registry().end() && it->second == this) registry().erase(it);
}

CutOrder* CutOrder::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void CutOrder::HairCutProcess(int barber) {
    if (barber < 1 || barber > 3 || !BarberChairManager::GET) return;
    Barber* b = BarberChairManager::GET->station(barber);
    if (!b) return;
    b->MaxCuttingStage_val = MaxCuttingStage;
    // Stops at the shorter list. Slots past the last step keep their old content, so
    // MaxCuttingStage_val marks where the order ends.
    for (size_t i = 0; i < steps.size() && i < b->CuttingOrder.size(); ++i) b->CuttingOrder[i] = steps[i];
}

void CutOrder::AutoCutter(Barber& barber, tools* toolsData) {
    // Counts steps from 1: stage 0 takes autoSteps[0], while stage 3 of a three-step order gives 4
    // and leaves the station unchanged.
    int s = barber.CuttingStage_val + 1;
    if (s < 1 || s > static_cast<int>(autoSteps.size())) return;
    const std::string& tool = autoSteps[static_cast<size_t>(s - 1)];
    barber.CompleteCutTime_val = toolsData ? toolsData->workingTime(tool) : 0;
    barber.whichBarberToolActive = tool;
}

}  // namespace tw
