#pragma once
// Brings customers into the shop during an open day. For now it only keeps the day's
// on/off state and the waiting-chair flags; customers arrive with the customer subsystem.
#include <array>

#include "platform/Component.h"

namespace tw {

class CustomerSpwner : public Component {
public:
    static CustomerSpwner* GET;
    std::array<bool, 5> isChairFree{true, true, true, true, true};
    bool isSpawning = false;

    void StartUP() { isSpawning = true; }
    void StopSpwner() { isSpawning = false; }
    void ResetChairs() { isChairFree.fill(true); }

protected:
    void awake() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
