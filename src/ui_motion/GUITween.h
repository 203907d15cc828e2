#pragma once
// Shows and hides one interface panel with a fade, plus a slide along one axis or a scale.
#include "platform/Component.h"

namespace tw {

class SceneObject;
class CanvasGroup;

enum class TweenDirection { X = 0, Y = 1 };
enum class TweenMotion { LeftRight = 0, Scale = 1, Fade = 2 };

class GUITween : public Component {
public:
    SceneObject* _gameObject = nullptr;
    TweenDirection tweenDirection = TweenDirection::Y;
    TweenMotion motion = TweenMotion::Fade;
    float IN = 0;
    float OUT = 0;
    CanvasGroup* canvasgroupA = nullptr;

    // Slides, scales or fades the panel in (true) or out (false); out, it is hidden at the end.
    void Move_IN(bool a);
    // Fades the panel's group in (true) or out (false), hiding the panel once faded out.
    void CanvasIn(bool a);
    // Deactivates the panel at once.
    void HidePanel();
};

}  // namespace tw
