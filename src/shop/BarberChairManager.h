#pragma once
// The registry of the three barber chairs and their work stations, and the questions asked of
// them all: which stations work today, whether the camera is close on one.
#include <functional>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "shop/BarberChair.h"

namespace tw {

class Barber;

class BarberChairManager : public Component, public InstanceSlot<BarberChairManager> {
public:
    using InstanceSlot<BarberChairManager>::GET;
    Barber* barber1Data = nullptr;
    Barber* barber2Data = nullptr;
    Barber* barber3Data = nullptr;
    BarberChair* barberChair1Data = nullptr;
    BarberChair* barberChair2Data = nullptr;
    BarberChair* barberChair3Data = nullptr;

    // Station by number 1..3; null outside that range.
    Barber* station(int whichBarber) const;
    BarberChair* chair(int whichBarber) const;
    // Barber_Work: the station of a chair index 0..2.
    Barber* Barber_Work(int chairId) const { return station(chairId + 1); }
    // The new-game values of every chair.
    void ResetChairs();

    // The scene's station n; null when there is no registry or n is outside 1..3.
    static Barber* stationOf(int n);
    // Whether chair n of the scene is unlocked; false when there is no registry.
    static bool chairUnlocked(int n);
    // Calls `f` for each station at work, in order: station 1 always, stations 2 and 3 once
    // their chairs are unlocked.
    static void forEachWorkingStation(const std::function<void(Barber&)>& f);
    // Whether the camera is close on any of the scene's stations.
    static bool anyStationZoomedIn();

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
