/*
 * Keeps one barber's level, experience, skill points and three skill levels, and carries them
 * between the settings store, the work station's button and the barber menu. Awake builds the
 * store keys from the barber's name, and loading and saving both depend on them. Loading links
 * barber and station, then brings the stored numbers into range. Later changes arrive mostly as
 * events sent to all subscribed barbers, so the handlers compare an id or chair index before
 * acting. Purchases, respecs and bought experience are saved at once, and the menu texts are
 * rebuilt from the fields.
 */
#include "barbers/BarberChar.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/BarberEvents.h"
#include "barbers/barberAnimation.h"
#include "barbers/barberMenu.h"
#include "barbers/barberPool.h"
#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "persistence/StoredRanges.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "shop/BarberChairManager.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {

namespace {

// Formats a text into `buffer` and writes it to the label only where it changed.
template <class... A>
void writeText(std::string& buffer, TextLabel* label, fmt::format_string<A...> form, A&&... args) {
    if (!label) return;
    // Clearing keeps the buffer's capacity, so one string reused for many labels seldom has to
    // allocate.
    buffer.clear();
    fmt::format_to(std::back_inserter(buffer), form, std::forward<A>(args)...);
    if (label->text != buffer) label->text = buffer;
}

}  // namespace


// The keys contain BarberName, so the name must be set before awake runs. A barber renamed later
// would go on reading and writing under the old keys until this is called again.
void BarberChar::nameKeys() {
    SaveBarberLvL = keys::barberKey(BarberName, "LVL");
    SaveSkillPoints = keys::barberKey(BarberName, "SkillPoints");
    SaveRespecSkillPoints = keys::barberKey(BarberName, "RespecSkillPoints");
    SaveBarberXP = keys::barberKey(BarberName, "XP");
    SaveMasterCutter = keys::barberKey(BarberName, "MasterCutter");
    SaveCharisma = keys::barberKey(BarberName, "Charisma");
    SaveUntangled = keys::barberKey(BarberName, "Untangled");
}

void BarberChar::awake() {
    GM = GameManager::GET;
    nameKeys();
    menu = barberMenu::GET;
    if (!char_Anime) char_Anime = object().getComponent<barberAnimation>();
    if (!SG) SG = object().getComponent<SortingGroup>();
}

void BarberChar::start() {
    // Upper limit of the three skills. setProgressBars divides by a literal 17, so the two have to
    // change together.
    maxSkillLVL = 17;
    // These subscriptions are made once, in start. The respec and experience events are subscribed
    // in LoadData instead, which can run several times and therefore needs its own flag.
    if (auto* s = Saves::sv) s->onSaveBarberCharData.subscribe(this, &BarberChar::SaveBarber);
    if (auto* e = BarberEvents::be) {
        e->onSetBarberSortingGroup.subscribe(this, &BarberChar::SetSortingGroup);
        e->onSetBarberAnimation.subscribe(this, &BarberChar::ChangeAnimation);
        e->onRemoveBarbers.subscribe(this, &BarberChar::RemoveBarber);
        e->onLVLCuttingEgde.subscribe(this, &BarberChar::LvlUp_CuttingEdge);
        e->onLVLCharisma.subscribe(this, &BarberChar::LvlUp_Charisma);
        e->onLVLUntangled.subscribe(this, &BarberChar::LvlUp_Untangled);
    }
    if (auto* g = GameEvents::current) {
        g->onResetGame.subscribe(this, &BarberChar::ResetData);
        g->onUpdateShopHUD.subscribe(this, &BarberChar::Set_BTN_Text);
    }
}

// The skill amounts and the threshold are derived anew on each update, so code that changes a
// level need not touch them. MaxXP follows a gained level here, not in levelUpOnce: at level 3 it
// is 3 * 73 = 219.
void BarberChar::update() {
    cuttingEdgeAmount = skillmultiplier * static_cast<float>(cuttingEdgeLVL);
    UntangledAmount = skillmultiplier * static_cast<float>(UntangledLVL);
    CharismaAmount = skillmultiplier * static_cast<float>(CharismaLVL);
    MaxXP = currentLvL * 73;
}

void BarberChar::LoadBarber(int wbc) {
    auto& store = Engine::get().settings();
    // The marker records that this barber has been used before. ResetData leaves it in place, so a
    // reset barber does not count as new at the next load.
    std::string marker = keys::barberUsed(BarberName);
    if (!store.hasKey(marker)) {
        SaveEventScope save(store);
        // A marker lost from a hand-edited file beside the barber's own keys is written back;
        // taking the barber for new would throw away the levels and skills those keys hold.
        if (!store.hasKey(SaveBarberLvL)) {
            logLine("is new barber");
            ResetData();
        }
        // The value is just the key's own name; the check above asks whether the key exists and
        // does not read it.
        store.setString(marker, marker);
    }
    whichBarberChair = wbc;
    // wbc is a chair index from 0, while stations are numbered from 1, so chair 2 belongs to
    // station 3.
    if (auto* m = BarberChairManager::GET)
        if (Barber* st = m->station(wbc + 1)) {
            // Both directions are linked before the button text is set below, because Set_BTN_Text
            // reaches the button through workStation.
            st->barber = this;
            workStation = st;
        }
    // Must come before Set_BTN_Text, or the button would show the level held before loading.
    LoadData();
    Set_BTN_Text();
    if (char_Anime) char_Anime->TurnChar(0);
}

void BarberChar::LoadData() {
    logLine("data Loaded");
    auto& store = Engine::get().settings();
    // Hand-edited values are brought back into range: a level of at least 1 and small enough
    // that its threshold (level times 73) is a sound number, skills 0..17.
    currentLvL = std::clamp(store.getInt(SaveBarberLvL), 1, ranges::kMaxLevel);
    currentXP = store.getFloat(SaveBarberXP);
    // Tested before the cap below: a NaN compares false with everything, so std::min would hand it
    // straight through.
    if (!std::isfinite(currentXP) || currentXP < 0) currentXP = 0;
    currentXP = std::min(currentXP, ranges::kMaxExperience);
    SkillPoints = std::clamp(store.getInt(SaveSkillPoints), 0, ranges::kMaxSkillPoints);
    RespecSkillpoints = std::clamp(store.getInt(SaveRespecSkillPoints), 0, ranges::kMaxSkillPoints);
    int top = static_cast<int>(maxSkillLVL);
    cuttingEdgeLVL = std::clamp(store.getInt(SaveMasterCutter), 0, top);
    UntangledLVL = std::clamp(store.getInt(SaveUntangled), 0, top);
    CharismaLVL = std::clamp(store.getInt(SaveCharisma), 0, top);
    // Set here as well as in update, so that code running before the next update already sees the
    // threshold of the loaded level, such as 292 at level 4.
    MaxXP = currentLvL * 73;
    // Loaded again after a reset, the respec and boost must still act once per advert.
    if (!boostSubscribed_)
        if (auto* e = BarberEvents::be) {
            e->onRepecBarber.subscribe(this, &BarberChar::RespecBarber);
            e->onGiveBarberEXP.subscribe(this, &BarberChar::GetEXP);
            boostSubscribed_ = true;
        }
}

// Writes the fields as they stand, so callers change them first and save last. It runs on the save
// event and directly after resets, purchases, respecs and bought experience.
void BarberChar::SaveBarber() {
    auto& store = Engine::get().settings();
    SaveEventScope save(store);
    store.setInt(SaveBarberLvL, currentLvL);
    store.setInt(SaveSkillPoints, SkillPoints);
    store.setInt(SaveRespecSkillPoints, RespecSkillpoints);
    // Experience that is not a finite number is left out, which keeps the last good value in the
    // store.
    if (std::isfinite(currentXP)) store.setFloat(SaveBarberXP, currentXP);
    store.setInt(SaveMasterCutter, cuttingEdgeLVL);
    store.setInt(SaveCharisma, CharismaLVL);
    store.setInt(SaveUntangled, UntangledLVL);
}

// Back to level 1 with no experience, points or skills, and stored at once. For a new barber this
// fills the keys that LoadData reads right afterwards.
void BarberChar::ResetData() {
    SkillPoints = 0;
    RespecSkillpoints = 0;
    cuttingEdgeLVL = 0;
    CharismaLVL = 0;
    currentLvL = 1;
    currentXP = 0;
    UntangledLVL = 0;
    SaveBarber();
}

void BarberChar::RemoveBarber() {
    logLine("Barber Deleted");
    if (barberPool::bp) barberPool::bp->RemoveBarber(Barber_id, object());
}

void BarberChar::Set_BTN_Text() {
    if (workStation) workStation->SetBTNText(BarberName, currentLvL);
}

// Matched by chair, because the station sends its chair index with an animation. SetSortingGroup
// gets the character's number instead and compares it with Barber_id.
void BarberChar::ChangeAnimation(int wbc, int Anime) {
    if (wbc == whichBarberChair && char_Anime) char_Anime->ChangeAnimation(Anime);
}

void BarberChar::SetSortingGroup(int barber, int sg) {
    // A raised order (sg 1, while the chair is free) once put the barber above every customer,
    // so the legs of one walking past in front showed under him. The barber stays among the
    // people, where height on screen decides who is in front.
    (void)sg;
    if (barber == Barber_id && SG) {
        SG->orderInLayer = kPeopleOrder;
        SG->sortByY = true;
    }
}

// Takes at most one level per call and keeps the remainder. With MaxXP 146 at level 2, 400
// experience becomes level 3 with 254 left; what still exceeds the next threshold waits for a
// later call. At the highest level nothing is taken off.
void BarberChar::levelUpOnce() {
    if (currentXP >= static_cast<float>(MaxXP) && currentLvL < ranges::kMaxLevel) {
        currentXP -= static_cast<float>(MaxXP);
        currentLvL += 1;
        SkillPoints = std::min(SkillPoints + 1, ranges::kMaxSkillPoints);
    }
}

// Credits the day's experience from the station. Unlike GetEXP it does not save, so the result
// reaches the store with the next SaveBarber. An amount that is not finite is dropped, since it
// would spoil the total for good.
void BarberChar::addExp(float amount) {
    if (std::isfinite(amount)) currentXP = std::min(currentXP + amount, ranges::kMaxExperience);
    levelUpOnce();
}

void BarberChar::GetEXP(int b) {
    if (b != Barber_id) return;
    // LVLUP_exp was worked out when the menu texts were last built, so the barber receives the
    // amount the menu offered.
    currentXP = std::min(currentXP + LVLUP_exp, ranges::kMaxExperience);
    levelUpOnce();
    // The player watched an advertisement for it: stored at once, so quitting cannot lose it.
    SaveBarber();
}

// A tenth of the current threshold: at level 5, MaxXP is 365 and the amount is 36.5 before
// rounding.
void BarberChar::getLVLUP_EXP_Amount() { LVLUP_exp = ZAR::RoundAmount(static_cast<float>(MaxXP) * 0.1f); }

// Refreshes the whole menu for this barber. The offered experience is computed first because
// ShowText prints it, and ShowText comes before the skill rows because it looks up a missing menu
// that they would otherwise skip.
void BarberChar::SetMenuText() {
    getLVLUP_EXP_Amount();
    ShowText();
    CuttingEdgeinfo();
    UntangledInfo();
    Charismainfo();
    setProgressBars();
}

void BarberChar::ShowText() {
    if (!menu) menu = barberMenu::GET;
    // Kept rounded, and stored as it is kept: a value the game no longer holds must not wait
    // in the store for the next save.
    if (const float rounded = ZAR::RoundAmount(currentXP); rounded != currentXP) {
        currentXP = rounded;
        SaveBarber();
    }
    // Checked only after the rounding above, so the experience is tidied and stored even when
    // there is no menu to write to.
    if (!menu) return;
    const Words& w = currentWords();
    writeText(text_, menu->otherSkills_TMP, "{}", w.otherSkills);
    writeText(text_, menu->barberMenu_SkillPoints_TMP, "{}", SkillPoints);
    writeText(text_, menu->barberMenuHeader_TMP, "{}: LVL {}", BarberName, currentLvL);
    writeText(text_, menu->BarberExp_TMP, "{}xp / {}xp", ZAR::format(currentXP), MaxXP);
    writeText(text_, menu->LVLUP_SubHeaderTxt_TMP, "+ {} exp", ZAR::format(LVLUP_exp));
    // Picks up experience left above the threshold, since levelUpOnce grants a single level per
    // call. A large credit is thus turned into levels over several refreshes, each one saved.
    if (currentXP >= static_cast<float>(MaxXP) && currentLvL != 0) {
        levelUpOnce();
        SaveBarber();
    }
    writeText(text_, menu->cuttingEdge_amount_TMP, "{}", cuttingEdge_cost);
    writeText(text_, menu->charisma_amount_TMP, "{}", Charisma_cost);
    writeText(text_, menu->untangled_amount_TMP, "{}", Untangled_cost);
    // The check avoids a division by zero while no threshold has been worked out.
    if (menu->barberExpBar_img) menu->barberExpBar_img->fillAmount = MaxXP > 0 ? currentXP / static_cast<float>(MaxXP) : 0;
}

// Same text as a new string, empty when the language has no row in the table.
std::string BarberChar::skillSubHeader(bool cuttingEdge, int level) const {
    std::string out;
    appendSkillSubHeader(out, cuttingEdge, level);
    return out;
}

// Adds to the end of `out` without clearing it. On false nothing has been appended, so the caller
// can leave its label alone.
bool BarberChar::appendSkillSubHeader(std::string& out, bool cuttingEdge, int level) const {
    // The benefit of the next level, in each language's own words.
    struct Words2 {
        const char *cePrefix, *ceSuffix, *unPrefix, *unSuffix;
    };
    // Indexed by language_val, 0 to 6. A new language needs a row here, the larger array size and
    // a wider range check below; the row order must match the language numbers.
    static const Words2 kText[7] = {
        {"Cuts hair ", "% faster", "combs hair ", "% faster"},
        {"sny hare ", "% vinniger", "kam hare ", "% vinniger"},
        {"inquma iinwele nge-", "% ngokukhawuleza", "Uhambisa iinwele nge-", "% ngokukhawuleza"},
        {"corta o cabelo ", "% mais rápido", "penteia o cabelo ", "% mais rápido"},
        {"стрижет волосы на ", "% быстрее", "расчесывает волосы на ", "% быстрее"},
        {"saçı ", "% daha hızlı keser", "saçı ", "% daha hızlı tarar"},
        {"बाल ", "% तेजी से कटते हैं", "कंघी बाल ", "% तेजी से"},
    };
    // Without a language setting the first row, English, is used.
    int lang = setLanguage::GET ? setLanguage::GET->language_val : 0;
    if (lang < 0 || lang > 6) return false;
    // Describes the level the player would buy, hence level + 1. With a multiplier of 0.02, for
    // example, level 3 gives 0.02 * 4 * 100 = 8 percent.
    float p = ZAR::RoundAmount(skillmultiplier * static_cast<float>(level + 1) * 100.0f);
    const Words2& t = kText[lang];
    out += cuttingEdge ? t.cePrefix : t.unPrefix;
    out += ZAR::format(p);
    out += cuttingEdge ? t.ceSuffix : t.unSuffix;
    return true;
}

void BarberChar::skillRow(int level, TextLabel* progress, SceneObject* button) {
    Button* b = button ? button->getComponent<Button>() : nullptr;
    int top = static_cast<int>(maxSkillLVL);
    // The highest purchasable step is from one below the top: level 16 shows "LVL 16 > 17", and
    // level 17 falls to the next branch, which shows MAX and turns the button off.
    if (level > 0 && level < top) {
        writeText(text_, progress, "LVL {} > {}", level, level + 1);
        if (b) b->interactable = true;
    } else if (level == top) {
        writeText(text_, progress, "MAX");
        if (b) b->interactable = false;
    } else {
        writeText(text_, progress, "{}", currentWords().unlock);
    }
}

// Shared by the two skills whose subheader states a speed gain; Charisma has a fixed text and
// fills its row itself.
void BarberChar::timedSkillRow(bool cuttingEdge) {
    if (!menu) return;
    int level = cuttingEdge ? cuttingEdgeLVL : UntangledLVL;
    skillRow(level, cuttingEdge ? menu->cuttingEdge_progress_TMP : menu->untangled_progress_TMP,
             cuttingEdge ? menu->cuttingEdgeBTN_obj : menu->untangledBTN_obj);
    TextLabel* sub = cuttingEdge ? menu->cuttingEdge_SubHeaderTxt_TMP : menu->untangled_SubHeaderTxt_TMP;
    if (!sub) return;
    // skillRow has just used the same buffer and appendSkillSubHeader only appends, so the
    // progress text would otherwise end up in front of the subheader.
    text_.clear();
    if (appendSkillSubHeader(text_, cuttingEdge, level) && !text_.empty() && sub->text != text_) sub->text = text_;
}

void BarberChar::CuttingEdgeinfo() { timedSkillRow(true); }

void BarberChar::UntangledInfo() { timedSkillRow(false); }

// The subheader is one sentence per language, without a percentage, so it does not depend on the
// level.
void BarberChar::Charismainfo() {
    if (!menu) return;
    skillRow(CharismaLVL, menu->charisma_progress_TMP, menu->charisnaBTN_obj);
    writeText(text_, menu->charisma_SubHeaderTxt_TMP, "{}", currentWords().charismaBarberMenu);
}

void BarberChar::setProgressBars() {
    if (!menu) return;
    // Full at level 17, the limit set in start; level 0 leaves the bar empty.
    if (menu->cuttingEdge_bar_img) menu->cuttingEdge_bar_img->fillAmount = static_cast<float>(cuttingEdgeLVL) / 17.0f;
    if (menu->untangled_bar_img) menu->untangled_bar_img->fillAmount = static_cast<float>(UntangledLVL) / 17.0f;
    if (menu->Charisma_bar_img) menu->Charisma_bar_img->fillAmount = static_cast<float>(CharismaLVL) / 17.0f;
}

namespace {
// `level` refers to one of the barber's own skill fields, so it must be raised before SaveBarber
// stores it. The cost is also added to RespecSkillpoints, which is how a later respec knows what
// to give back: 5 points and a cost of 2 leave 3 to spend and 2 more to refund. The menu is
// rebuilt last, from the new numbers.
void purchase(BarberChar& c, int& level, int cost) {
    playSfx("purchaseSkill_sfx");
    if (c.menu && c.menu->Skillpoint_obj) c.menu->Skillpoint_obj->FirstBouc();
    c.RespecSkillpoints += cost;
    level += 1;
    c.SkillPoints -= cost;
    c.SaveBarber();
    c.SetMenuText();
}
}  // namespace

// The three purchase events reach each subscribed barber; the id picks the one whose skill is
// bought.
void BarberChar::LvlUp_CuttingEdge(int b) {
    if (b == Barber_id) purchase(*this, cuttingEdgeLVL, cuttingEdge_cost);
}
void BarberChar::LvlUp_Untangled(int b) {
    if (b == Barber_id) purchase(*this, UntangledLVL, Untangled_cost);
}
void BarberChar::LvlUp_Charisma(int b) {
    if (b == Barber_id) purchase(*this, CharismaLVL, Charisma_cost);
}

void BarberChar::RespecBarber(int b) {
    if (b != Barber_id) return;
    if (menu && menu->Skillpoint_obj) menu->Skillpoint_obj->FirstBouc();
    // The refund has to be added before the counter is cleared below. With 2 free points and 5
    // spent, the barber ends with 7 free and nothing left to refund.
    SkillPoints += RespecSkillpoints;
    cuttingEdgeLVL = 0;
    UntangledLVL = 0;
    CharismaLVL = 0;
    RespecSkillpoints = 0;
    // A skill at MAX had its button turned off, and skillRow does not turn it on again at level 0,
    // so the respec does it here.
    setSkillButtonsTrue();
    SaveBarber();
}

void BarberChar::setSkillButtonsTrue() {
    if (!menu) return;
    for (SceneObject* o : {menu->cuttingEdgeBTN_obj, menu->charisnaBTN_obj, menu->untangledBTN_obj})
        if (o)
            if (auto* b = o->getComponent<Button>()) b->interactable = true;
}

void BarberChar::setBarberFace() {
    if (menu) menu->CreateBarberFace(Head, Ear, Nose, Hair);
}

}  // namespace tw
