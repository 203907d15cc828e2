#pragma once
// The one-time panel that asks the player to rate the game and opens its store page. It is
// offered when the report of a well-graded day closes; once shown it never comes back on this
// installation, also after a restart (a new game clears the store, and with it that mark).
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class Animator;
class SceneObject;
class TextLabel;

class reviewUS : public Component, public InstanceSlot<reviewUS> {
public:
    using InstanceSlot<reviewUS>::GET;

    bool HasOpened = false;
    SceneObject* _gameObject = nullptr;  // the panel
    TextLabel* header_TMP = nullptr;
    TextLabel* bodyText = nullptr;
    TextLabel* BTN_txt = nullptr;
    Animator* BTN_anime = nullptr;  // triggers "play" and "pause"
    std::string storePage;          // the game's page in the store
    float goodDayScore = 80;        // a day score at or above it is a good moment to ask
    int fromDay = 3;                // not before the player has played this many days

    // Shows the panel unless it was ever shown before.
    void CallPanel();
    void BTN_pressed();
    void BTN_ClosePanel();
    void SaveData();
    bool isOpen() const;

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    bool reportWasOpen_ = false;
};

}  // namespace tw
