#pragma once
// Tells the player, once per run, that the settings file cannot be written: they play from
// the progress that was read, but nothing new is kept until the folder is writable again; or,
// when saves start failing during play (a full disk, a lock that lasts), that progress is not
// being kept right now.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SceneObject;
class TextLabel;

class SaveNotice : public Component, public InstanceSlot<SaveNotice> {
public:
    using InstanceSlot<SaveNotice>::GET;
    SceneObject* panel_obj = nullptr;
    TextLabel* header_TMP = nullptr;
    TextLabel* body_TMP = nullptr;
    TextLabel* button_TMP = nullptr;
    bool shown = false;  // shown in this run (it is not shown again)

    void Move_IN();
    void BTN_Close();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Routine showAfterLoading();
};

}  // namespace tw
