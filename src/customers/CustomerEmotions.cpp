/*
 * Turns a customer's EmotionsXP, which grows with waiting, into a mood, its pictures and finally a
 * walkout. Emotions() reads the mood before it adds growth, so a new value shows on the next call.
 * It adds deltaTime per call and is not called from update(), so its caller should run it once a
 * frame. update() handles only the blinking and the place of the mood icon.
 */
#include "customers/CustomerEmotions.h"

#include <algorithm>

#include "barbers/Barber.h"
#include "customers/CustomerEvents.h"
#include "customers/CustomerMovement.h"
#include "customers/Customerbehavior.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "shop/BarberChairManager.h"
#include "shop/WaitChair.h"

namespace tw {

void CustomerEmotions::start() {
    GM = GameManager::GET;
    if (!customer) customer = object().getComponent<Customerbehavior>();
    if (!customerMovement) customerMovement = object().getComponent<CustomerMovement>();
}

// Opens the eyes again, so a customer disabled in the middle of a blink does not come back with
// them shut.
void CustomerEmotions::onEnable() {
    if (blink_obj) blink_obj->setActive(false);
    if (eyesOpen_obj) eyesOpen_obj->setActive(true);
}

// The growth per second for a chair of this level; a level outside 1 to 4 gives 0, and the mood
// then stands still.
float CustomerEmotions::rateFor(int level) const {
    switch (level) {
        case 1: return static_cast<float>(lvl1_val);
        case 2: return static_cast<float>(lvl2_val);
        case 3: return static_cast<float>(lvl3_val);
        case 4: return static_cast<float>(lvl4_val);
        default: return 0;
    }
}

void CustomerEmotions::Emotions() {
    // Repeated from start(), since a caller may get here first; the customer is dereferenced right
    // below.
    if (!customer) customer = object().getComponent<Customerbehavior>();
    if (!customerMovement) customerMovement = object().getComponent<CustomerMovement>();
    Customerbehavior& c = *customer;
    float dt = Engine::get().time().deltaTime;

    // 1. Mood by band; the gaps between bands leave the mood as it was.
    float xp = c.EmotionsXP;
    // These stay null when the value falls between bands, such as 283.5, and the pictures are then
    // left alone too.
    const std::string* icon = nullptr;
    const std::string* mouth = nullptr;
    if (xp >= 0 && xp <= 283) {
        c.EmotionsLVL = Emotion::Lvl4;
        icon = &LVL4_Happy_spr;
        mouth = &LVL4_Happy_Mouth_spr;
    } else if (xp >= 284 && xp <= 567) {
        c.EmotionsLVL = Emotion::Lvl3;
        icon = &LVL3_Smiley_spr;
        mouth = &LVL3_Smiley_Mouth_spr;
    } else if (xp >= 568 && xp <= 849) {
        c.EmotionsLVL = Emotion::Lvl2;
        icon = &LVL2_NotHappy_spr;
        mouth = &LVL2_NotHappy_Mouth_spr;
    } else if (xp >= c.MaxEmotionLVl) {
        c.EmotionsLVL = Emotion::Lvl1;
        icon = &LVL1_Angry_spr;
        mouth = &LVL1_Angry_Mouth_spr;
        // Only a customer on a waiting chair walks out; one at the barber's chair turns angry but
        // stays.
        if (c.whatishedoing == Whatishedoing::Waiting) c.whatishedoing = Whatishedoing::StormOUT_WC;
    }
    if (icon && Emotion_spr) Emotion_spr->sprite = *icon;
    if (mouth && mouth_spr) mouth_spr->sprite = *mouth;
    // The mood's enum value is the index, so the four brow pictures must follow the order of
    // Emotion.
    if (icon && brows_spr && brows_sprs.size() == 4) brows_spr->sprite = brows_sprs[static_cast<size_t>(c.EmotionsLVL)];

    // 2. Growth on a waiting chair, by its level.
    if (c.whatishedoing == Whatishedoing::Waiting && c.whichWaitchair >= 1 && c.whichWaitchair <= 5)
        if (auto* m = WaitChairManager::GET)
            if (WaitChair* wc = m->chair(c.whichWaitchair))
                c.EmotionsXP += dt * rateFor(static_cast<int>(wc->wc_upgradeLVLdata));

    // 3. Growth at the barber chair until the barber starts, slowed by the barber's charisma.
    Barber* station = nullptr;
    if (c.whichBarberchair >= 1 && c.whichBarberchair <= 3 && BarberChairManager::GET)
        station = BarberChairManager::GET->station(c.whichBarberchair);
    if (c.whatishedoing == Whatishedoing::WaitingAtBarber && station && !station->StartCut)
        if (BarberChair* bc = BarberChairManager::GET->chair(c.whichBarberchair)) {
            // Charisma takes away its share of the rate: at a rate of 10 and a charisma of 0.25,
            // growth is 10 - 2.5 = 7.5 per second.
            float rate = rateFor(static_cast<int>(bc->bs_upgradeLVLdata));
            c.EmotionsXP += dt * (rate - rate * station->CharismaAmount());
        }

    // 4. Storming out.
    if (c.whatishedoing == Whatishedoing::StormOUT_WC) {
        // Reached in the same call in which the angry band above set the state.
        if (auto* ev = CustomerEvents::current) ev->StormingOut();
        if (customerMovement) customerMovement->StormOut_WC(c.whichWaitchair);
        // StormOut_WC may have deactivated this customer, and then nothing more is done to it.
        if (!object().activeSelf()) return;
    }

    // 5. A wrong haircut makes the customer furious.
    if (station && station->WrongHairCut) c.EmotionsXP = c.MaxEmotionLVl;
}

void CustomerEmotions::placeMoodIcon() {
    if (!Emotion_spr || !Camera::main) return;
    SceneObject& icon = Emotion_spr->object();
    // The resting place is stored once, before the first move. Reading it again later would take
    // in the previous frame's offset, and the icon would drift away.
    if (!moodIconBaseKnown_) {
        moodIconBase_ = icon.transform.localPosition;
        moodIconBaseKnown_ = true;
    }
    // The shop floor is seen at size 10.5; a chair close-up at 3.
    constexpr float kFloorView = 10.5f, kSmallest = 0.4f;
    // `k` is the icon's size and `t` how far it has moved, from 0 to 1. At view size 10.5, k is 1
    // and t is 0. At 8.4, k is 0.8 and t a third, a shift of 0.25. At 3, the ratio of about 0.29
    // is raised to 0.4, so t is 1 and the shift the full 0.75.
    float k = std::clamp(Camera::main->orthographicSize / kFloorView, kSmallest, 1.0f);
    float t = (1 - k) / (1 - kSmallest);
    // To the left on screen whichever way the customer faces.
    float facing = icon.parent() && icon.parent()->worldScale().x < 0 ? -1.0f : 1.0f;
    // A mirrored parent flips local x, so the sign of the sideways shift is flipped with it.
    icon.transform.localScale = {k, k, 1};
    icon.transform.localPosition = moodIconBase_ + Vec3{-0.75f * t * facing, -0.75f * t, 0};
}

void CustomerEmotions::update() {
    placeMoodIcon();
    float dt = Engine::get().time().deltaTime;
    if (blinkTimer > 0) {
        blinkTimer -= dt;
    } else if (blinkTimer < 0) {
        // Reset before the blink starts; 6.5 seconds outlast the half-second blink, so two blinks
        // do not overlap.
        blinkTimer = 6.5f;
        startRoutine(blink());
    }
}

Routine CustomerEmotions::blink() {
    if (blink_obj) blink_obj->setActive(true);
    if (eyesOpen_obj) eyesOpen_obj->setActive(false);
    co_await WaitSeconds{0.5f};
    if (blink_obj) blink_obj->setActive(false);
    if (eyesOpen_obj) eyesOpen_obj->setActive(true);
}

}  // namespace tw
