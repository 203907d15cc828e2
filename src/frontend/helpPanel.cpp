/*
 * Fills, slides and fades the help panel, trading places with the main-menu tab. The button
 * handlers play their sound, move the panel and then send the menu tab the other way, while MoveIn
 * and MoveOut touch the panel alone. Headings follow the language each frame, but page bodies are
 * filled only on opening, so a language change reaches them at the next MoveIn.
 */
#include "frontend/helpPanel.h"

#include "audio/SoundEffectsManager.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/UiSpeed.h"

namespace tw {

namespace {
void put(TextLabel* label, const std::string& text) {
    // Assigns only on a difference, because update comes through here every frame with mostly
    // unchanged text.
    if (label && label->text != text) label->text = text;
}
}  // namespace

void helpPanel::start() {
    claimSlot();
    if (_gameObject) _gameObject->setActive(false);
}

bool helpPanel::isOpen() const { return _gameObject && _gameObject->activeSelf(); }

void helpPanel::update() {
    const Words& w = currentWords();
    put(title_text, w.helpTitle_txt);
    put(BarberButton_text, w.BarberButtons_txt);
    put(gameMode_text, w.mode);
    put(manual_text, w.manual);
    put(coins_text, w.money);
    put(haircatalog_text, w.hairstyles);
}

void helpPanel::fillOnOpening() {
    const Words& w = currentWords();
    put(BarberButtons_Box_1, w.BarberButtons_Box_1_txt);
    put(BarberButtons_Box_2, w.BarberButtons_Box_2_txt);
    put(gameMode_Header_1, w.manual);
    put(gameMode_Header_2, w.automatic);
    put(gameMode_body_1, w.gameMode_body_1_txt);
    put(gameMode_body_2, w.gameMode_body_2_txt);
    put(manual_Box_1, w.manual_Box_1_txt);
    put(manual_Box_2, w.manual_Box_2_txt);
    put(manual_Box_3, w.manual_Box_3_txt);
    // These two boxes borrow shared phrases: rewording busy also changes the reset panel's text.
    put(manual_Box_4, w.busy);
    put(manual_Box_5, w.tap_txt);
    put(coins_Box_1, w.coins_Box_1_txt);
    put(coins_Box_2, w.coins_Box_2_txt);
    put(coins_Box_3, w.coins_Box_3_txt);
    put(haircatalog_Box_1, w.Catalog_Box_1_txt);
    put(haircatalog_Box_2, w.Catalog_Box_2_txt);
}

void helpPanel::BTN_CallPanel() {
    playSfx("click_sfx");
    MoveIn();
    if (MainMenu::GET) MainMenu::GET->MainMenuTab_MoveOut();
}

void helpPanel::MoveIn() {
    if (!_gameObject) return;
    SceneObject& panel = *_gameObject;
    panel.setActive(true);
    fillOnOpening();
    playSfx("swoosh_sfx");
    auto& tweens = Engine::get().tweens();
    // Drops a closing slide still under way, whose completion would deactivate the panel just
    // opened.
    tweens.cancelAll(panel);
    tweens.moveX(panel, shownX, kPanelSeconds).setEase(Ease::OutQuad);
    tweens.alpha(panel, 1, kPanelSeconds).setFrom(0.0f);
}

void helpPanel::BTN_ClosePanel() {
    playSfx("back_sfx");
    MoveOut();
    if (MainMenu::GET) MainMenu::GET->MainMenuTab_MoveIn();
}

void helpPanel::MoveOut() {
    playSfx("swoosh_sfx");
    if (!_gameObject) return;
    SceneObject& panel = *_gameObject;
    auto& tweens = Engine::get().tweens();
    tweens.cancelAll(panel);
    // The panel stays active until the slide ends, so isOpen still answers true while it is
    // closing.
    tweens.moveX(panel, closedX, kPanelSeconds).setEase(Ease::InQuad).setOnComplete([&panel] { panel.setActive(false); });
    tweens.alpha(panel, 0, kPanelSeconds).setFrom(1.0f);
}

void helpPanel::ShopUI_Upbox_MoveOut() {
    playSfx("swoosh_sfx");
    if (!_gameObject) return;
    // Nothing deactivates the panel on this path, so isOpen stays true after an open panel has
    // slid aside.
    Engine::get().tweens().cancelAll(*_gameObject);
    Engine::get().tweens().moveX(*_gameObject, upboxX, 0.7f);
}

}  // namespace tw
