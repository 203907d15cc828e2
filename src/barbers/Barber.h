#pragma once
// A barber work station: what the day cycle and the customers read and write. The haircut
// itself, the button and the payment are run by the station once the cutting tools exist.
#include "platform/Component.h"

namespace tw {

class AutomaticCutter;

enum class barStoolStates { StartGame, NextActive, Wait, WaitingForBarber, Busy, Done };
const char* toString(barStoolStates s);

class Barber : public Component {
public:
    int whichBarber = 1;  // station number 1..3
    barStoolStates BarStoolStates = barStoolStates::StartGame;
    bool isBarberZoomIN = false;
    float barberDayExp = 0;
    // The chair is open for the next customer in line (set when the player calls one).
    bool isBarberChairopen = false;
    int CustomerRequest = 0;
    bool StartCut = false;
    bool isBarberBusy = false;
    float HairCutPrice = 0;
    bool WrongHairCut = false;
    // The Charisma of the barber at this station, 0..1; its character sets it.
    float charisma = 0;
    float CharismaAmount() const { return charisma; }
    int tipsReceived = 0;
    AutomaticCutter* automaticCutter = nullptr;

    void getHairCutPrice() {}
    void RecieveTip() { ++tipsReceived; }
    // Clears the haircut; the state and a payment still waiting keep their values.
    void ResetBarber() {
        StartCut = false;
        isBarberBusy = false;
        CustomerRequest = 0;
    }
};

}  // namespace tw
