#pragma once
// What the builders of the shop's pages and of the hairstyle catalogue share: a plain picture,
// the pulse of a button that asks to be pressed, a pager's arrows and page line, and the places
// of a grid's cards.
#include <string>

#include "platform/Math.h"

namespace tw {

class Animator;
class CardPager;
class SceneData;
class SceneObject;
class UIImage;
struct ShopBuild;

// The pages' parts, their places and looks (the "shopPages" section of data/layout.json).
SceneData partsLayout(const ShopBuild& b);
// A picture that keeps its shape and lets taps through.
UIImage& pagePicture(SceneObject& o, const std::string& sprite);
// A button that pulses with "play" and rests with "idle".
Animator& triggeredPulse(SceneObject& button, const SceneData& L);
// Arrows and a page line under (or beside) a pager's cards, placed at `at`.
CardPager& pagerControls(SceneObject& parent, const std::string& name, const SceneData& at, const SceneData& L,
                         const std::string& address);
// The top-left of card `index` of a grid with "origin", "spacing" and "columns".
Vec2 slotOf(const SceneData& grid, int index);

}  // namespace tw
