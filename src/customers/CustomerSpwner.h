#pragma once
// Brings customers into the shop while a day is open: one per tick of a repeating timer as
// long as a waiting chair is free, at an interval chosen from the shop's grade.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Math.h"

namespace tw {

class GameManager;
class objectPool;
class SceneObject;

class CustomerSpwner : public Component, public InstanceSlot<CustomerSpwner> {
public:
    using InstanceSlot<CustomerSpwner>::GET;
    SceneObject* CustomerSpwnPoint = nullptr;
    GameManager* GM = nullptr;
    float spawnTime = 2;
    float spawnDelay = 10;
    objectPool* theCustomerPool = nullptr;
    bool isWaitChair1open = true, isWaitChair2open = true, isWaitChair3open = true,
         isWaitChair4open = true, isWaitChair5open = true;

    // Opens the unlocked waiting chairs and starts the day's arrivals.
    void StartUP();
    void SpwnCustomer();
    void StopSpwner();
    // Marks every waiting chair free.
    void ResetChairs();

    bool isWaitChairOpen(int n) const;
    void setWaitChairOpen(int n, bool open);

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
