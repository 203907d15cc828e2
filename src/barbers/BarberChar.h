#pragma once
// A barber character: level, experience, skill points and three skills (Cutting Edge and
// Untangled shorten tool steps, Charisma slows impatience at this barber's chair), stored
// under keys built from the barber's name.
#include <string>

#include "platform/Component.h"

namespace tw {

class Barber;
class GameManager;
class SortingGroup;
class barberAnimation;
class barberMenu;

class BarberChar : public Component {
public:
    // The drawing order of every person in the shop, barbers and customers alike: within it
    // the one lower on screen is drawn in front, as someone nearer the viewer stands in front.
    static constexpr int kPeopleOrder = 4;
    int Barber_id = 0;
    int whichBarberChair = 0;
    int currentLvL = 1;
    float currentXP = 0;
    int MaxXP = 73;
    std::string BarberName;
    int SkillPoints = 0;
    int RespecSkillpoints = 0;
    int cuttingEdgeLVL = 0;
    float cuttingEdgeAmount = 0;
    int UntangledLVL = 0;
    float UntangledAmount = 0;
    int CharismaLVL = 0;
    float CharismaAmount = 0;
    int Head = 0, Nose = 0, Hair = 0, Ear = 0;
    GameManager* GM = nullptr;
    barberAnimation* char_Anime = nullptr;
    SortingGroup* SG = nullptr;
    Barber* workStation = nullptr;
    int cuttingEdge_cost = 1, Untangled_cost = 1, Charisma_cost = 1;
    barberMenu* menu = nullptr;
    float skillmultiplier = 0.03f;
    std::string SaveBarberLvL, SaveSkillPoints, SaveRespecSkillPoints, SaveBarberXP, SaveMasterCutter,
        SaveCharisma, SaveUntangled;
    float maxSkillLVL = 17;
    float LVLUP_exp = 0;

    // Builds the key names from the name (done when created; call again if the name is set later).
    void nameKeys();
    void LoadBarber(int wbc);
    void LoadData();
    void SaveBarber();
    void ResetData();
    void RemoveBarber();
    // Writes the barber's name and level on the station's button.
    void Set_BTN_Text();
    // The barber at chair `wbc` rests (0) or cuts (1).
    void ChangeAnimation(int wbc, int Anime);
    // Keeps barber `barber` drawn among the people, by height on screen.
    void SetSortingGroup(int barber, int sg);
    void SetMenuText();
    // Fills the barber menu with this barber's numbers and skills.
    void ShowText();
    // Writes the cutting-edge skill's row of the menu.
    void CuttingEdgeinfo();
    // Writes the untangled skill's row of the menu.
    void UntangledInfo();
    // Writes the charisma skill's row of the menu.
    void Charismainfo();
    void setProgressBars();
    // The experience an advertisement's boost gives: a tenth of the level's.
    void getLVLUP_EXP_Amount();
    void LvlUp_CuttingEdge(int b);
    void LvlUp_Untangled(int b);
    void LvlUp_Charisma(int b);
    void RespecBarber(int b);
    // Gives barber `b` the boost's experience, and stores it.
    void GetEXP(int b);
    void addExp(float amount);
    // Makes the menu's three skill buttons pressable.
    void setSkillButtonsTrue();
    void setBarberFace();
    // The level-up rule: at most one level a call.
    void levelUpOnce();
    // The benefit text of the next level of Cutting Edge or Untangled in the current language.
    std::string skillSubHeader(bool cuttingEdge, int level) const;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void skillRow(int level, class TextLabel* progress, class SceneObject* button);
    // The row of Cutting Edge or Untangled: progress, button and the next level's benefit.
    void timedSkillRow(bool cuttingEdge);
    // Appends the benefit text of skillSubHeader to `out`; false in a language it has none for.
    bool appendSkillSubHeader(std::string& out, bool cuttingEdge, int level) const;
    bool boostSubscribed_ = false;
    // The menu's texts are formatted here, one after another: the open menu is written every
    // frame and must not build a string for it.
    std::string text_;
};

}  // namespace tw
