#pragma once
// A barber's body: turning towards the chair or away from it, a little bounce, and the idle
// and cutting poses.
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class PersonPose;
class SpriteRenderer;
class SceneObject;

class barberAnimation : public Component {
public:
    PersonPose* anime = nullptr;
    std::string idle = "barber_idle", busy = "barber_busy";
    float restHeight = 1;  // the figure's normal vertical scale
    SpriteRenderer* mouth = nullptr;
    std::string happyMouth, focusedMouth;
    bool facingChair = false;
    SpriteRenderer* handTool = nullptr;  // the tool in the hand that reaches to the head
    std::string restingTool;             // the picture that hand holds between steps
    std::vector<std::pair<std::string, std::string>> toolPictures;  // tool name, its picture
    // Where a tool sits in the fist, from the hand's pivot: each tool is gripped by its own
    // handle, so each has its own place, angle and size. A tool without one keeps the last.
    struct Grip {
        Vec3 position;
        float rotation = 0;  // degrees
        float scale = 1;
    };
    std::vector<std::pair<std::string, Grip>> toolGrips;  // tool name, its grip
    std::string restingToolName;                          // the tool of `restingTool`

    // Puts the named tool in the hand, at its grip; an empty name, or a tool without a picture,
    // puts the resting tool back. Does nothing while the hand already holds it.
    void holdTool(const std::string& tool);

    // Turns the barber to the chair (1) or away from it (0), with a little bounce.
    void TurnChar(int a);
    void TurnRight() { TurnChar(0); }
    // The idle pose (0) or the cutting pose (1), with the mouth to match.
    void ChangeAnimation(int a);
    // Squashes the barber a little and back.
    void bounceChar();

private:
    std::string held_;

protected:
    void awake() override;
    void start() override;
};

}  // namespace tw
