#pragma once
// The card of one shop item: its title, picture area, level line and buy button with the three
// faces every item shows (price, padlock, waiting). Builders of shop items make their cards
// with it, so all pages look alike.
#include <functional>
#include <string>

#include "platform/Math.h"

namespace tw {

struct BuyButton;
struct ShopBuild;
class SceneObject;
class TextLabel;

struct ShopCard {
    SceneObject* card = nullptr;
    TextLabel* title = nullptr;
    SceneObject* picture = nullptr;  // the area where the item's pictures go
    TextLabel* level = nullptr;      // the line under the picture ("LVL 2")
};

// A card at `pos` (top-left, canvas units) on `parent`; its buy button calls `onBuy` and is
// reached by scripts at `address`. `itemIcon` is the small icon on the button.
ShopCard buildShopCard(ShopBuild& b, SceneObject& parent, const std::string& name, Vec2 pos, BuyButton& buy,
                       const std::string& address, std::function<void()> onBuy, const std::string& itemIcon);
// One picture filling the card's picture area, hidden until its level is shown.
SceneObject& addCardPicture(SceneObject& pictureArea, const std::string& name, const std::string& sprite);

}  // namespace tw
