#pragma once
// Builds the playing scene "Shop": the shop itself, the hubs and managers, the camera, and the
// interface, all wired together from the scene values in assets/data/.
namespace tw {

class Scene;

void buildShopScene(Scene& scene);
// Registers "Intro" and "Shop".
void registerGameScenes();

}  // namespace tw
