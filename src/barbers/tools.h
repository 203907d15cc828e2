#pragma once
// The tool names, and the registry of the tool buttons.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class Tool;
class Tool_Shop;

class tools : public Component, public InstanceSlot<tools> {
public:
    using InstanceSlot<tools>::GET;
    static inline const std::string AfroComb = "AfroComb";
    static inline const std::string DusterBrush = "DusterBrush";
    static inline const std::string electricClipper = "electricClipper";
    static inline const std::string ElectricTrimmer = "ElectricTrimmer";
    static inline const std::string HairComb = "HairComb";
    static inline const std::string Scissor = "Scissor";
    static inline const std::string StraightRazor = "StraightRazor";

    std::vector<Tool*> toolButtons;
    // The upgrades of the seven tools.
    Tool_Shop* ElectricClipper_Shop = nullptr;
    Tool_Shop* Scissor_Shop = nullptr;
    Tool_Shop* DusterBrush_Shop = nullptr;
    Tool_Shop* AfroComb_Shop = nullptr;
    Tool_Shop* HairComb_Shop = nullptr;
    Tool_Shop* ElectricTrimmer_Shop = nullptr;
    Tool_Shop* StraightRazor_Shop = nullptr;
    // The seven tools' shop entries, in the shop's order.
    std::array<Tool_Shop*, 7> upgrades() const {
        return {ElectricClipper_Shop, Scissor_Shop, DusterBrush_Shop, AfroComb_Shop, HairComb_Shop,
                ElectricTrimmer_Shop, StraightRazor_Shop};
    }
    Tool* find(const std::string& name) const;
    // How long a step with the named tool takes at its upgrade level.
    float workingTime(const std::string& name) const;

    static bool isCuttingTool(const std::string& name);
    static bool isComb(const std::string& name);

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
