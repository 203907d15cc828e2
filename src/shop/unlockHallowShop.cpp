/*
 * Marks the item on the same object as purchased when it wakes and again on each update,
 * overriding a store load or new-game reset that cleared the flag.
 */
#include "shop/unlockHallowShop.h"

#include "platform/SceneObject.h"
#include "shop/shopItem.h"

namespace tw {

void unlockHallowShop::awake() {
    shopItemData = object().getComponent<shopItem>();
    if (shopItemData) shopItemData->isItemPurched = true;  // owned before its card first shows
}

void unlockHallowShop::update() {
    if (!shopItemData) shopItemData = object().getComponent<shopItem>();
    if (shopItemData) shopItemData->isItemPurched = true;
}

}  // namespace tw
