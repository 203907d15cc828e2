#pragma once
// The barber menu between days: a barber's portrait, level and experience, the three skills
// with their bars and buy buttons, respec and experience boost.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class UIImage;
class TextLabel;
class SceneObject;
class StrechTextOBJ;
class BarberChar;

class barberMenu : public Component, public InstanceSlot<barberMenu> {
public:
    using InstanceSlot<barberMenu>::GET;
    UIImage *BarberHead_img = nullptr, *BarberEar_img = nullptr, *BarberNose_img = nullptr, *BarberHair_img = nullptr;
    std::vector<std::string> Heads, Ears, Noses, Hair;
    int Barber = 0;
    int wb = 0;
    SceneObject* _gameObject = nullptr;
    StrechTextOBJ* Skillpoint_obj = nullptr;
    StrechTextOBJ* BarberLvlBar_obj = nullptr;
    TextLabel *otherSkills_TMP = nullptr, *barberMenu_SkillPoints_TMP = nullptr, *barberMenuHeader_TMP = nullptr,
              *BarberExp_TMP = nullptr, *LVLUP_SubHeaderTxt_TMP = nullptr;
    TextLabel *cuttingEdge_progress_TMP = nullptr, *cuttingEdge_SubHeaderTxt_TMP = nullptr, *cuttingEdge_amount_TMP = nullptr;
    TextLabel *charisma_progress_TMP = nullptr, *charisma_SubHeaderTxt_TMP = nullptr, *charisma_amount_TMP = nullptr;
    TextLabel *untangled_progress_TMP = nullptr, *untangled_SubHeaderTxt_TMP = nullptr, *untangled_amount_TMP = nullptr;
    UIImage* barberExpBar_img = nullptr;
    SceneObject *cuttingEdgeBTN_obj = nullptr, *charisnaBTN_obj = nullptr, *untangledBTN_obj = nullptr;
    UIImage *cuttingEdge_bar_img = nullptr, *untangled_bar_img = nullptr, *Charisma_bar_img = nullptr;
    BarberChar* Selected_Barber = nullptr;
    float shownX = 0, hiddenX = 463;

    void BarberMenu_MoveIN();
    void BarberMenu_MoveOUT();
    // Hides the menu at once and gives the upgrade view its buttons back.
    void Hide_panel();
    void CreateBarberFace(int Head, int Ear, int Nose, int Hairs);
    // Fills the menu from the barber chosen.
    void SetText();
    void BTN_Respec();
    void BTN_EXPBoost();
    void BTN_LevelUP_CuttingEdge();
    void BTN_LevelUP_Charisma();
    void BTN_LevelUP_Untangled();

protected:
    void awake() override { claimSlot(); }
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    void buy(int level, int cost, void (*raise)(int));
    void refuse();
};

}  // namespace tw
