#pragma once
// The registry of the three barber chairs and their work stations.
#include "platform/Component.h"

namespace tw {

class Barber;

class BarberChair : public Component {
public:
    bool isBarberChairUnlocked = false;
};

class BarberChairManager : public Component {
public:
    static BarberChairManager* GET;
    Barber* barber1Data = nullptr;
    Barber* barber2Data = nullptr;
    Barber* barber3Data = nullptr;
    BarberChair* barberChair1Data = nullptr;
    BarberChair* barberChair2Data = nullptr;
    BarberChair* barberChair3Data = nullptr;

    // Station by number 1..3; null outside that range.
    Barber* station(int whichBarber) const;
    BarberChair* chair(int whichBarber) const;

protected:
    void awake() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
