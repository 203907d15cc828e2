// The notice that this run's progress cannot be kept: a panel over the main menu.
#include "frontend/SaveNotice.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

void buildSaveNotice(ShopBuild& b) {
    const SceneData L = b.layout.at("saveNotice");
    // Its own canvas above the loading one, so that nothing can cover it while it is up.
    SceneObject& top = ui::canvas(b.scene, "SaveNoticeCanvas", 110);
    auto& notice = b.scene.createObject("SaveNotice").addComponent<SaveNotice>();
    ui::OverlayPanel over = ui::overlayPanel(top, "SaveNoticePanel", L.at("Box"), true);
    notice.panel_obj = over.panel;
    SceneObject& box = *over.box;
    SceneObject& head = ui::rect(box, "Header", L.at("Header"));
    notice.header_TMP = &ui::label(head, "", L.at("Header"));
    SceneObject& body = ui::rect(box, "Body", L.at("Body"));
    notice.body_TMP = &ui::label(body, "", L.at("Body"));
    auto ok = ui::textButton(box, "CloseButton", L.at("CloseButton"), "sprites/ui/button_teal.svg", "");
    ok.button->bind(&notice, &SaveNotice::BTN_Close, "SaveNotice.BTN_Close");
    notice.button_TMP = ok.label;
}

}  // namespace tw
