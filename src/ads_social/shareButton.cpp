#include "ads_social/shareButton.h"

#include <algorithm>
#include <filesystem>

#include "audio/SoundEffectsManager.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

std::string shareButton::picturePath() {
    return (std::filesystem::path(Engine::get().os().cacheFolder()) / kFileName).string();
}

void shareButton::start() {
    if (panel_obj) panel_obj->setActive(false);
}

bool shareButton::isOpen() const { return panel_obj && panel_obj->activeSelf(); }

void shareButton::update() {
    if (!isOpen()) return;
    const Words& w = currentWords();
    if (header_TMP && header_TMP->text != w.shareTitle_txt) header_TMP->text = w.shareTitle_txt;
    // Where the clipboard refused it, the invitation itself is shown, to be copied by hand:
    // saying it was on the clipboard would send the player to paste nothing.
    const std::string& body = invitationCopied ? w.shareCopied_txt : shareMessage;
    if (body_TMP && body_TMP->text != body) body_TMP->text = body;
    if (folder_TMP && folder_TMP->text != w.shareOpenFolder_txt) folder_TMP->text = w.shareOpenFolder_txt;
}

void shareButton::clickShareBTN() {
    if (capturing_) return;  // one picture at a time
    playSfx("click_sfx");
    shareMessage = "WOW, Check our my barbershop, join me, here's the link to the game " + storePage;
    capturing_ = true;
    startRoutine(capture());
}

Routine shareButton::capture() {
    // The picture is of the whole frame, once everything in it has been drawn; an open share
    // panel would be in it, so it goes first.
    if (panel_obj) panel_obj->setActive(false);
    co_await EndOfFrame{};
    Engine& e = Engine::get();
    const std::string path = picturePath();
    lastShareOk = e.captureFrame(path);
    capturing_ = false;
    if (!lastShareOk) {
        // Without the picture there is nothing to share.
        playSfx("error_sfx");
        co_return;
    }
    ++shares;
    if (Graphics* g = e.graphics()) g->forgetImage(path);
    // The desktop's share step: the invitation on the clipboard, the picture on show, and
    // its folder a press away.
    invitationCopied = e.os().copyToClipboard(shareMessage);
    if (pictureFrame_obj) {
        if (auto* rt = pictureFrame_obj->getComponent<RectTransform>()) {
            // The frame keeps its height and takes the screen's shape.
            const float aspect = static_cast<float>(e.graphics()->outputWidth()) /
                                 static_cast<float>(std::max(1, e.graphics()->outputHeight()));
            rt->sizeDelta.x = rt->sizeDelta.y * aspect;
        }
    }
    if (picture_img) picture_img->sprite = path;
    if (panel_obj) {
        panel_obj->setActive(true);
        e.tweens().cancelAll(*panel_obj);
        e.tweens().alpha(*panel_obj, 1, 0.25f).setFrom(0.0f);
    }
    update();
    shareResult("shown", "desktop");
}

void shareButton::shareResult(const std::string& result, const std::string& app) {
    logLine("Share result: " + result + ", selected app: " + app);
}

void shareButton::BTN_OpenFolder() {
    playSfx("click_sfx");
    Engine::get().os().openFolder(Engine::get().os().cacheFolder());
}

void shareButton::BTN_Close() {
    if (!isOpen()) return;
    playSfx("back_sfx");
    SceneObject* panel = panel_obj;
    Engine::get().tweens().cancelAll(*panel);
    Engine::get().tweens().alpha(*panel, 0, 0.25f).setFrom(1.0f).setOnComplete([panel] { panel->setActive(false); });
}

}  // namespace tw
