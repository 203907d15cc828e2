#pragma once
// Pointer input on the canvas (mouse and touch), hit testing, button presses by address for
// scripts, and drawing of the canvas.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Platform.h"

namespace tw {

class Canvas;
class Scene;
class SceneObject;
class Button;
class Graphics;

class UiSystem {
public:
    // The area of an output of the given size that is drawn: all of it when its shape lies
    // between 4:3 and 21:9, else the largest such area in the middle.
    static Rect viewport(int outW, int outH);
    // Output pixels per canvas unit.
    static float canvasScale(int outW, int outH);
    Vec2 toCanvas(Vec2 outputPixel, int outW, int outH) const;

    void handlePointer(Scene& scene, const InputEvent& ev, Vec2 canvasPos);
    // The topmost object under a canvas point that takes pointer hits, or null.
    SceneObject* hitTest(Scene& scene, Vec2 canvasPos) const;

    std::vector<Button*> buttons(Scene& scene) const;
    Button* findButton(Scene& scene, const std::string& address) const;
    struct ButtonState {
        bool visible = false;
        bool interactable = false;
        std::string coveredBy;  // name of the object on top, if any
    };
    ButtonState inspect(Scene& scene, Button& b) const;
    // Presses a button as a click at its centre would. Returns an empty string on success and
    // the reason otherwise.
    std::string tap(Scene& scene, const std::string& address);
    // A click at a canvas point (down and up).
    void click(Scene& scene, Vec2 canvasPos);

    void draw(Scene& scene, Graphics& g) const;

private:
    SceneObject* hovered_ = nullptr;
    int hoveredId_ = -1;
    SceneObject* pressed_ = nullptr;
    int pressedId_ = -1;
    // The canvases in drawing order, kept between frames so that drawing allocates nothing.
    mutable std::vector<Canvas*> drawOrder_;
};

}  // namespace tw
