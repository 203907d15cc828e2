#pragma once
// The loading panel, built alike in both scenes from the "loading" entry of data/layout.json:
// the shop starts with it shown, the intro keeps it hidden until it leaves.
namespace tw {

class LoadingScreen;
class Scene;
class SceneData;

LoadingScreen& buildLoadingPanel(Scene& scene, const SceneData& layout, bool shown);

}  // namespace tw
