#pragma once
// The cutting menu: the request being worked on and how far its steps are.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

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
