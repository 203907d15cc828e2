#include "ui_motion/RotateBTN.h"

#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/EKey.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {

void RotateBTN::start() {
    if (!Button_img) Button_img = object().getComponent<UIImage>();
}

// The E key's first row, (1.2, 0.7, 1), is the bounce's own first row.
void RotateBTN::update() {
    if (eKeyDown()) FirstBouc();
}

void RotateBTN::FirstBouc() { bounce_.play(object(), StrechTextOBJ::kRows, speed); }

}  // namespace tw
