#pragma once
// What the builders of the "Shop" scene share while they assemble it: the scene values, the
// world's scale, the interface root, and the pieces one builder makes that a later one wires
// to. A builder reads what earlier builders left here and fills in what it makes itself.
#include <array>
#include <string>

#include "platform/Math.h"
#include "scenes/SceneData.h"

namespace tw {

class BarberChairManager;
class BgMusicManager;
class CameraZoom;
class GameDifficulty;
class GameManager;
class PlayerDays;
class RouteTable;
class ShopPanel;
class UpgradeShop;
class RectTransform;
class Scene;
class SceneObject;
class SpriteRenderer;
class StrechTextOBJ;
class TextLabel;
class UIImage;
class WaitChairManager;
class WorldText;
class ZAR;
class inGamePausePanel;
class playerLVL;

struct ShopBuild {
    // Loads data/shop.json, the people rig and the layout, and checks the world's scale.
    explicit ShopBuild(Scene& scene);

    Scene& scene;
    SceneData shop;  // data/shop.json
    SceneData rig;   // data/people_rig.json
    SceneData upgrade;  // data/upgrade_shop.json: the upgrade view's layout and the chairs' balance
    SceneData layout;   // data/layout.json: where the other interface pieces sit and how they look
    // Scene positions are written in art units (100 SVG pixels); the world is `worldScale`
    // times larger, which sets the pace of walking speeds given in world units.
    float worldScale = 1;

    // Made by the builders, in the order they run.
    BgMusicManager* music = nullptr;
    CameraZoom* zoom = nullptr;
    GameManager* gm = nullptr;
    WorldText* matText = nullptr;
    WaitChairManager* waitChairs = nullptr;
    BarberChairManager* chairs = nullptr;
    RouteTable* routes = nullptr;
    ZAR* zar = nullptr;
    PlayerDays* days = nullptr;
    playerLVL* level = nullptr;
    GameDifficulty* mode = nullptr;
    SceneObject* canvas = nullptr;  // the interface root
    inGamePausePanel* pausePanel = nullptr;
    UIImage* requestPicture = nullptr;  // the request shown in the cutting menu
    RectTransform* walletCoin = nullptr;  // the coin of the play HUD's wallet, where flying coins land
    TextLabel* reportTitle = nullptr;
    UpgradeShop* upgradeShop = nullptr;
    ShopPanel* shopPanel = nullptr;
    // The item area of each page of the shop panel, by `whichShop` value: builders of shop
    // items put their cards here (see ShopCards.h).
    std::array<SceneObject*, 4> shopPages{};
    // A 1280x720 frame at the middle of the screen holding the shop panel; panels that slide
    // with it (the hairstyle catalogue) go here too, their slide targets measured from its left.
    SceneObject* shopFrame = nullptr;

    // An art-unit position in the world.
    Vec3 world(Vec3 art) const { return art * worldScale; }
    // A sprite on its own object at an art-unit position.
    SpriteRenderer& addSprite(const std::string& name, const std::string& sprite,
                              const std::string& layer, int order, Vec3 pos, Vec2 pivot);
};

// A label with its squash-and-stretch bounce.
StrechTextOBJ& stretchLabel(TextLabel& label);

// Anchor points of interface rects on their parent.
inline constexpr Vec2 kTop{0.5f, 0.0f}, kCenter{0.5f, 0.5f}, kBottom{0.5f, 1.0f};
inline constexpr Vec2 kTopLeft{0, 0}, kTopRight{1, 0}, kLeft{0, 0.5f};

}  // namespace tw
