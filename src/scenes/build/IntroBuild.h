#pragma once
// What the builders of the intro scene share while they assemble it: its scene values and
// the pieces one builder makes that a later one wires to.
#include "scenes/SceneData.h"

namespace tw {

class Agreements;
class LogoAnimator;
class Scene;
class SceneObject;

struct IntroBuild {
    // Loads data/intro.json and data/layout.json (the loading panel is the shop's).
    explicit IntroBuild(Scene& scene);

    Scene& scene;
    SceneData intro;
    SceneData layout;

    // Made by the builders, in the order they run.
    // The one object kept across scene loads; what is built under it lives on into the shop.
    // Null when this load of the intro brought a copy, which is put away at once.
    SceneObject* survivors = nullptr;
    SceneObject* canvas = nullptr;  // the interface root
    LogoAnimator* logo = nullptr;
    Agreements* agreements = nullptr;
};

// In the order buildIntroScene calls them.
void buildIntroHubs(IntroBuild& b);      // the language, the kept object and the advertising wrapper
void buildIntroLogo(IntroBuild& b);      // the backdrop and the studio logo with its sequence
void buildIntroAgePanel(IntroBuild& b);  // the age panel, hidden until the logo has gone
void buildIntroLoading(IntroBuild& b);   // the loading panel, hidden until the intro leaves
void buildIntroProbes(IntroBuild& b);    // what scripts read of the intro

}  // namespace tw
