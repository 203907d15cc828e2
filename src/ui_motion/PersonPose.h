#pragma once
// Poses and simple motion of a person built from separate sprites: which parts show, where
// the body sits, the rest angles of the limbs, and a looping swing (walking, breathing,
// cutting) of limb angles with a bob of the body.
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class SceneObject;

class PersonPose : public Component {
public:
    struct Swing {
        float amplitude = 0, phaseDegrees = 0;
    };
    struct Pose {
        std::vector<std::string> hide;
        std::map<std::string, Vec2> offsets;      // moves a part from its rest position
        std::map<std::string, float> rotations;   // rest angles in degrees
        float cycleSeconds = 0;                   // 0: no motion
        float bob = 0;
        std::map<std::string, Swing> swing;
    };
    std::map<std::string, SceneObject*> parts;       // by rig name
    std::map<std::string, Vec3> restPositions;
    std::map<std::string, Pose> poses;
    // Parts that other components show and hide themselves (eyes, moustache, cape, ...):
    // a pose only ever hides them, it never shows them.
    std::vector<std::string> managedElsewhere;
    std::string idlePose = "sit_waiting";

    void play(const std::string& pose);
    const std::string& current() const { return current_; }

protected:
    void update() override;

private:
    // The current pose read into one row per part, so that a frame looks nothing up by name.
    struct PartMotion {
        SceneObject* obj;
        Vec3 rest;
        float angle, swingAmplitude, swingPhase;  // phase in radians
        bool swings;
    };
    // Places the body parts as the pose has them `t` seconds into its cycle.
    void apply(float t);
    std::vector<PartMotion> motion_;
    float cycleSeconds_ = 0, bob_ = 0;
    SceneObject* body_ = nullptr;
    std::string current_;
    float time_ = 0;
};

}  // namespace tw
