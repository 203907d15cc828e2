#pragma once
// The list of the 18 hairstyles, and the picture change near the end of a cut.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "shop/HairStyle.h"

namespace tw {

class CustomerHairStyle;

// Switches a seated customer's hair picture once all steps but the last are done.
class haircut_spriteChanger : public Component {
public:
    std::string Wrong_small_spr, Wrong_medLarge_spr, smallHair_spr, medLargeHair_spr;
    void ChangeSprites(int Barber, CustomerHairStyle& customerHairStyle);
};

class HairCuts : public Component, public InstanceSlot<HairCuts> {
public:
    using InstanceSlot<HairCuts>::GET;
    std::vector<HairStyle*> hairstyles;  // index = hairstyle id
    std::string Small_Hair, Medium_Hair, Large_Hair;
    HairStyle* style(int id) const {
        return id >= 0 && id < static_cast<int>(hairstyles.size()) ? hairstyles[static_cast<size_t>(id)] : nullptr;
    }

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

class cuttingMenu : public Component, public InstanceSlot<cuttingMenu> {
public:
    using InstanceSlot<cuttingMenu>::GET;
    SceneObject* _gameObject_obj = nullptr;
    class TextLabel* HairstyleRequest_TMP = nullptr;
    class TextLabel* requestName_TMP = nullptr;   // the requested hairstyle's name
    class TextLabel* requestPrice_TMP = nullptr;  // what the haircut pays
    std::vector<class UIImage*> stepDots;          // one per possible step, left to right

    // The request of the station being worked at: name, price and how many of its steps are
    // done. Texts are rewritten only when what they show changes.
    void showRequest(const std::string& name, int price, int stepsDone, int steps);

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }

private:
    const std::string* shownName_ = nullptr;
    int shownPrice_ = -1, shownDone_ = -1, shownSteps_ = -1;
};

}  // namespace tw
