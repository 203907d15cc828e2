#pragma once
// The advertising manager and, with our own advertisements, their screen. Built by the first
// scene of a run; a later scene that builds it again gets a manager that removes itself.
namespace tw {

class AdsManager;
class Scene;
class SceneData;
class SceneObject;

// Makes the manager from data/ads.json (the house advertisements) and the "houseAd" section
// of data/layout.json. The manager is kept across scene loads together with its screen.
AdsManager& buildAdsManager(Scene& scene, const SceneData& ads, const SceneData& layout,
                            SceneObject* parent = nullptr);

}  // namespace tw
