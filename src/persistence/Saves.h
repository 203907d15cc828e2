#pragma once
// The save hub: asks every owner of one kind of data to load or write it at once.
// Each save raise is one save event (its keys reach the disk together); a moment that raises
// several, or writes keys of its own beside them, holds a SaveEventScope over all of it.
#include "platform/Channel.h"
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class Saves : public Component, public InstanceSlot<Saves> {
public:
    static inline Saves*& sv = InstanceSlot<Saves>::GET;

    Channel<> onSavePlayerData;
    Channel<> onLoadPlayerData;
    Channel<> onSaveBarberCharData;
    Channel<> onLoadBarberCharData;
    Channel<> onLoadToolsData;
    Channel<> onLoadChairsData;
    Channel<> onLoadHairStylesData;
    Channel<> onSaveShopDecorations;
    Channel<> onLoadShopDecorations;
    Channel<> onLoadShopItemsData;

    void SavePlayerData();
    void LoadPlayerData() { onLoadPlayerData.raise(); }
    void SaveBarberCharData();
    void LoadBarberCharData() { onLoadBarberCharData.raise(); }
    void LoadToolsData() { onLoadToolsData.raise(); }
    void LoadChairsData() { onLoadChairsData.raise(); }
    void LoadHairStylesData() { onLoadHairStylesData.raise(); }
    void SaveShopDecorations();
    void LoadShopDecorations() { onLoadShopDecorations.raise(); }
    void LoadShopItemsData() { onLoadShopItemsData.raise(); }

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
