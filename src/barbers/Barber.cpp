#include "barbers/Barber.h"

namespace tw {

const char* toString(barStoolStates s) {
    switch (s) {
        case barStoolStates::StartGame: return "StartGame";
        case barStoolStates::NextActive: return "NextActive";
        case barStoolStates::Wait: return "Wait";
        case barStoolStates::WaitingForBarber: return "WaitingForBarber";
        case barStoolStates::Busy: return "Busy";
        case barStoolStates::Done: return "Done";
    }
    return "?";
}

}  // namespace tw
