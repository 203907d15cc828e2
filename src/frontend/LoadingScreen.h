/*
 * Declares the loading panel as a single shared instance that other code shows, hides and
 * captions.
 */
#pragma once
// The loading panel shown while the game's data loads.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;
class SceneObject;

class LoadingScreen : public Component, public InstanceSlot<LoadingScreen> {
public:
    // A reference to the slot's pointer, not a copy, so it follows each claim and release; it can
    // be null.
    static inline LoadingScreen*& ls = InstanceSlot<LoadingScreen>::GET;
    SceneObject* panel = nullptr;
    TextLabel* ls_txt = nullptr;

    void Move(bool in);
    void UpdateUI(const std::string& text);

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
