#pragma once
// The customers' notification hub.
#include "platform/Channel.h"
#include "platform/Component.h"

namespace tw {

class CustomerEvents : public Component {
public:
    static CustomerEvents* current;
    Channel<int> onCompleteHairCut;  // the barber chair number
    Channel<> onStormingOut;

    void CompleteHairCut(int barberstool) { onCompleteHairCut.raise(barberstool); }
    void StormingOut() { onStormingOut.raise(); }

protected:
    void awake() override { current = this; }
    void start() override { current = this; }
    void onDestroy() override {
        if (current == this) current = nullptr;
    }
};

}  // namespace tw
