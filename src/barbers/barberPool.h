#pragma once
// Puts a barber character at its chair and takes it back: one pool per character.
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Math.h"

namespace tw {

class objectPool;
class Barber;

class barberPool : public Component, public InstanceSlot<barberPool> {
public:
    static inline barberPool*& bp = InstanceSlot<barberPool>::GET;
    std::vector<objectPool*> pool;      // by character number
    std::array<Vec3, 3> Barber_pos{};   // where a barber stands, by chair index

    // Puts barber `wb` at chair `wbc` (0..2), working station `ws`.
    void SpwnBarber(int wb, int wbc, Barber* ws);
    void RemoveBarber(int wb, class SceneObject& obj);

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
