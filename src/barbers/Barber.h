#pragma once
// A barber work station. This holds what the day cycle reads and clears; the haircut itself
// is run by the station once customers can sit in its chair.
#include "platform/Component.h"

namespace tw {

enum class barStoolStates { StartGame, NextActive, Wait, WaitingForBarber, Busy, Done };
const char* toString(barStoolStates s);

class Barber : public Component {
public:
    int whichBarber = 1;  // station number 1..3
    barStoolStates BarStoolStates = barStoolStates::StartGame;
    bool isBarberZoomIN = false;
    float barberDayExp = 0;

    void ResetBarber() {
        BarStoolStates = barStoolStates::StartGame;
        isBarberZoomIN = false;
    }
};

}  // namespace tw
