// The notice that this run's progress cannot be kept: a panel over the main menu.
#include "frontend/SaveNotice.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

void buildSaveNotice(ShopBuild& b) {
    // Its own canvas above the loading one, so that nothing can cover it while it is up.
    SceneObject& top = ui::canvas(b.scene, "SaveNoticeCanvas", 110);
    auto& notice = b.scene.createObject("SaveNotice").addComponent<SaveNotice>();
    SceneObject& panel = ui::fullScreen(top, "SaveNoticePanel");
    ui::group(panel, 0);
    panel.setActive(false);
    notice.panel_obj = &panel;
    ui::image(panel, "sprites/ui/blur_overlay.svg");
    SceneObject& box = ui::rect(panel, "Box", kCenter, {0, 0}, {680, 400});
    ui::image(box, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& head = ui::rect(box, "Header", kTop, {0, 28}, {600, 56}, {0.5f, 0});
    notice.header_TMP = &ui::label(head, "", 40, Color::hex(0xc0392b));
    SceneObject& body = ui::rect(box, "Body", kTop, {0, 96}, {600, 170}, {0.5f, 0});
    notice.body_TMP = &ui::label(body, "", 27, ui::kInk, false);
    auto ok = ui::textButton(box, "CloseButton", kBottom, {0, -64}, {320, 80}, "sprites/ui/button_teal.svg", "",
                             32);
    ok.button->bind(&notice, &SaveNotice::BTN_Close, "SaveNotice.BTN_Close");
    notice.button_TMP = ok.label;
}

}  // namespace tw
