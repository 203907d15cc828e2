/*
 * Redraws the slots on each update from the shared catalogue, doing nothing until both it and the
 * haircuts exist.
 */
#include "scenes/CatalogueGlance.h"

#include "barbers/HairCuts.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/HairStyle.h"

namespace tw {

void CatalogueGlance::update() {
    HairStyleCata* c = HairStyleCata::GET;
    if (!c || !HairCuts::GET) return;
    for (size_t i = 0; i < styles.size(); ++i) {
        // CatalogSlots counts open slots from the front: at 2, indexes 0 and 1 are open.
        bool open = static_cast<int>(i) < c->CatalogSlots;
        if (locks[i]) locks[i]->setActive(!open);
        if (!styles[i]) continue;
        styles[i]->object().setActive(open);
        if (HairStyle* s = open ? HairCuts::GET->style(c->HairStyles[i]) : nullptr)
            if (styles[i]->sprite != s->smallHair_spr) styles[i]->sprite = s->smallHair_spr;
    }
}

}  // namespace tw
