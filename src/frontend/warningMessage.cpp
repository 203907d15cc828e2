/*
 * Pops the warning in and out and remembers which was asked for last. The flag flips as each move
 * begins, so isShown turns false at once on Move_OUT; without a panel it does not change.
 */
#include "frontend/warningMessage.h"

#include "frontend/setLanguage.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/PanelPop.h"

namespace tw {

void warningMessage::Move_IN() {
    if (!_gameObject_obj) return;
    shown_ = true;
    popPanelIn(*_gameObject_obj, dim_obj);
    if (headerText_TMP) headerText_TMP->text = currentWords().warning_txt;
    if (bodyText_TMP) bodyText_TMP->text = currentWords().warningBox_txt;
}

void warningMessage::Move_OUT() {
    if (!_gameObject_obj) return;
    shown_ = false;
    popPanelOut(*_gameObject_obj, dim_obj, {0, 0, 0});
}

void warningMessage::ResetPanel_moveToReset() {
    if (_gameObject_obj) squashPanel(*_gameObject_obj);
}

}  // namespace tw
