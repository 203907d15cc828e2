#pragma once
// The back key (Escape on a keyboard, the back button of a phone): closes the topmost open
// panel; with none open it pauses a running day, and on the plain upgrade view or the main
// menu it leaves the game through the exit panel, which saves first.
#include "platform/Component.h"

namespace tw {

class BackKey : public Component {
public:
    // What the next press does, for scripts and tests to read ("" when it does nothing).
    const char* nextAction() const;
    // Closes the topmost panel, as the system's back key does.
    void Press();

protected:
    void update() override;
};

}  // namespace tw
