#include "ads_social/reviewUS.h"

#include "audio/SoundEffectsManager.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "frontend/setLanguage.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

namespace {
const char* const kSaveReviewUS = "SaveReviewUS";
}

void reviewUS::start() {
    if (_gameObject) _gameObject->setActive(false);
    if (BTN_anime) BTN_anime->setTrigger("pause");
}

bool reviewUS::isOpen() const { return _gameObject && _gameObject->activeSelf(); }

// The moment to ask: the player has just closed the report of a day their customers liked,
// after a few days of play, so they know the game. The report has been read by then, and the
// upgrade view is calm.
void reviewUS::update() {
    GameManager* gm = GameManager::GET;
    if (!gm) return;
    const bool reportOpen = gm->barState == BarSates::CloseDay;
    if (reportWasOpen_ && !reportOpen && gm->barState == BarSates::Barbershop_Upgrade &&
        gm->storeGrade_val >= goodDayScore && PlayerDays::d && PlayerDays::d->shownDay() >= fromDay)
        CallPanel();
    reportWasOpen_ = reportOpen;
}

void reviewUS::CallPanel() {
    HasOpened = Engine::get().settings().getInt(kSaveReviewUS) != 0;
    if (HasOpened) return;
    const Words& w = currentWords();
    if (header_TMP) header_TMP->text = w.reviewTitle_txt;
    if (bodyText) bodyText->text = w.reviewUSBody_txt;
    if (BTN_txt) BTN_txt->text = w.RateUS_txt;
    HasOpened = true;
    if (!_gameObject) return;
    _gameObject->setActive(true);
    if (BTN_anime) BTN_anime->setTrigger("play");
    Tweens& tw = Engine::get().tweens();
    tw.cancelAll(*_gameObject);
    tw.alpha(*_gameObject, 1, GameManager::SpeedUI).setFrom(0.0f);
    SaveData();
}

void reviewUS::BTN_pressed() {
    playSfx("click_sfx");
    if (!storePage.empty()) Engine::get().os().openUrl(storePage);
    BTN_ClosePanel();
}

void reviewUS::BTN_ClosePanel() {
    if (BTN_anime) BTN_anime->setTrigger("pause");
    if (!_gameObject || !_gameObject->activeSelf()) return;
    SceneObject* panel = _gameObject;
    Tweens& tw = Engine::get().tweens();
    tw.cancelAll(*panel);
    tw.alpha(*panel, 0, GameManager::SpeedUI).setFrom(1.0f).setOnComplete([panel] { panel->setActive(false); });
}

void reviewUS::SaveData() { Engine::get().settings().setInt(kSaveReviewUS, HasOpened ? 1 : 0); }

}  // namespace tw
