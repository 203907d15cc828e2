#pragma once
// The upgrade-mode screen between days: the HUD with money, day, level and grade, its play,
// settings and main-menu buttons, the shop button with its attention loop, the collection
// line of the shop panel, the hairstyle catalogue's slide and the exit-game button's slide.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class Button;
class GameManager;
class GUITween;
class SceneObject;
class TextLabel;

class UpgradeShop : public Component, public InstanceSlot<UpgradeShop> {
public:
    using InstanceSlot<UpgradeShop>::GET;
    // True while some shop item has found its purchase possible since the last purchase.
    static bool UpgradeAvailable;
    GameManager* GM = nullptr;
    float transSpeed = 0.25f;
    bool isCatalogOpen = false;
    SceneObject* Unlocked_Achv = nullptr;
    SceneObject* Locked_Achv = nullptr;
    SceneObject* UPgradeUI_HUD_OBJ = nullptr;
    SceneObject* UPgradeUI_GUI_OBJ = nullptr;
    SceneObject* ShopPannel_obj = nullptr;
    SceneObject* BarberMenu_obj = nullptr;
    SceneObject* HairCatalogue_Panel_obj = nullptr;
    TextLabel* Zar_tmptxt = nullptr;
    TextLabel* DayUI_txt = nullptr;
    TextLabel* PlayerLVL_txt = nullptr;
    TextLabel* Day_upgrade_lang = nullptr;
    TextLabel* level_upgrade_lang = nullptr;
    TextLabel* play_upgrade_lang = nullptr;
    TextLabel* Grade_upgrade_lang = nullptr;
    int HairStyleCollection_val = 2;
    int ShopCollection_val = 0;
    int ShopCollectionMax = 21;
    TextLabel* Collections_txt = nullptr;
    SceneObject* ShopBTN_obj = nullptr;  // carries an animator with the triggers "play" and "idle"
    GUITween* ExitGame_GT = nullptr;
    Button* Setting_btn = nullptr;
    Button* Mainmenu_btn = nullptr;
    Button* Play_btn = nullptr;
    TextLabel* shopButton_txt = nullptr;  // the shop button's caption

    // HUD slide targets of this layout (canvas units from the top edge).
    float hudShownY = 12, hudHiddenY = -150;
    // The catalogue's slide: shown and hidden x, and the shop panel's.
    float catalogueShownX = 640, catalogueHiddenX = 80;
    // Where an achievement list is put while shown, and where the other waits out of view.
    float achvShownX = -10, achvAwayX = -2358;
    // Entries of the hairstyle list (the collection's denominator is one less).
    int hairstyleCount = 18;

    void UPgradeUI_MoveIn();
    void UPgradeUI_MoveOut();
    // Makes the settings, main-menu and play buttons of the HUD unpressable while a panel covers the view.
    void DisableButtons();
    // Makes them pressable again.
    void EnableButtons();
    // Opens the hairstyle catalogue over the shop panel, which slides away.
    void CataLogMoveIN();
    void CataLogMoveOut();
    // Shows the count of hairstyles collected out of all of them.
    void setHairStyleCollection();
    // Shows the count of decorations collected out of all of them.
    void setShopCollection();
    // Hides the collection count.
    void setCollectionsFalse();
    // Starts the shop button's pulse, between days only.
    void playButtonAnime();
    // Stops the shop button's pulse.
    void pauseButtonAnime();
    // Slides the exit-game button in (1) or out (0).
    void MoveINGUITweens(int InOut);
    void BTN_Unlocked();
    void BTN_Locked();

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void showCollection(int value, int max);
    const void* lineWords_ = nullptr;
    int lineValue_ = -1, lineMax_ = -1;
};

}  // namespace tw
