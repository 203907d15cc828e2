#pragma once
// The shop's overall grade over all days, as a whole-number percentage. It drives how often
// customers arrive. New games start at 60.
#include "platform/Component.h"

namespace tw {

class Grade : public Component {
public:
    static Grade* GET;
    float storeGrade_val = 60;

protected:
    void awake() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
