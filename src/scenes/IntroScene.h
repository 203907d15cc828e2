#pragma once
// Builds the intro scene "Intro": the studio logo, the age question asked once per device,
// the loading panel, and the load of the playing scene.
namespace tw {

class Scene;

void buildIntroScene(Scene& scene);

}  // namespace tw
