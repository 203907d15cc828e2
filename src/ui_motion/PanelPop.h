#pragma once
// How a dialog panel comes and goes: it pops up from nothing with an overshoot, and shrinks away
// to be hidden. Its dimmed backdrop (when it has one) fades with it and is never scaled.
#include "platform/Math.h"

namespace tw {

class SceneObject;

// Shows the panel and its backdrop, fading both up from nothing while the panel grows to full size.
void popPanelIn(SceneObject& panel, SceneObject* dim);
// Shrinks the panel to `closedScale` as it fades, then hides it; a shown backdrop fades out and
// is hidden too.
void popPanelOut(SceneObject& panel, SceneObject* dim, Vec3 closedScale);
// Squashes the panel to a strip, as while the game works under it.
void squashPanel(SceneObject& panel);

}  // namespace tw
