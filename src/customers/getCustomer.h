#pragma once
// The barber chair's sensor: finds the customer seated on it for the station.
#include "platform/Component.h"

namespace tw {

class Customerbehavior;
class Barber;

class getCustomer : public Component {
public:
    Customerbehavior* customer = nullptr;
    Barber* barber = nullptr;
    float radius = 1.5f;  // world units around the chair's seat

protected:
    void update() override;
};

}  // namespace tw
