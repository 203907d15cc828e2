#pragma once
// Warns before a running business day is abandoned.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;
class SceneObject;

class warningMessage : public Component, public InstanceSlot<warningMessage> {
public:
    using InstanceSlot<warningMessage>::GET;
    SceneObject* _gameObject_obj = nullptr;
    TextLabel* headerText_TMP = nullptr;
    TextLabel* bodyText_TMP = nullptr;
    // The dimmed screen behind the panel: shown and faded with it, never scaled.
    SceneObject* dim_obj = nullptr;

    void Move_IN();
    void Move_OUT();
    // Squashes the panel to a strip.
    void ResetPanel_moveToReset();
    // The warning is up (or on its way in) and waits for an answer.
    bool isShown() const { return shown_; }

private:
    bool shown_ = false;

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
