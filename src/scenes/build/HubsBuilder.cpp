// Hubs and registries come first: they register when created, before anything starts.
#include "audio/AudioEvents.h"
#include "audio/BgMusicManager.h"
#include "audio/SoundEffectsManager.h"
#include "daycycle/GameEvents.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "platform/Scene.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

// Turns a JSON list into Sound records, in the list's order. The braces fill Sound by position, so
// name, file, volume and loop must stay in the order of its fields. An empty list gives an empty
// vector.
std::vector<Sound> readSounds(const SceneData& list) {
    std::vector<Sound> records;
    for (size_t i = 0; i < list.size(); ++i) {
        SceneData e = list.at(i);
        records.push_back({e.string("name"), e.string("file"), e.number("volume"), e.at("loop").boolean()});
    }
    return records;
}

// The effects list is stored in the component before setUpPlayers receives it, so that order
// matters. The returned reference is to the component in the scene, and buildHubs keeps its
// address in b.music.
BgMusicManager& buildSounds(Scene& scene) {
    SceneData data = SceneData::load("data/sounds.json");
    SceneObject& o = scene.createObject("SoundEffectsManager");
    auto& sfx = o.addComponent<SoundEffectsManager>();
    sfx.sounds = readSounds(data.at("effects"));
    SoundEffectsManager::setUpPlayers(sfx.sounds);
    scene.createObject("AudioEvents").addComponent<AudioEvents>();
    auto& music = scene.createObject("BgMusicManager").addComponent<BgMusicManager>();
    music.sounds = readSounds(data.at("music"));
    return music;
}

void buildLanguage(Scene& scene) {
    SceneObject& o = scene.createObject("Language");
    auto& lang = o.addComponent<setLanguage>();
    std::string error;
    // A false result means the tables did not load; the throw carries the error text out and ends
    // the scene's build.
    if (!setLanguage::loadTables(lang._language, error)) throw ContentError(error);
    lang.language_val = 0;
}

}  // namespace

void buildHubs(ShopBuild& b) {
    b.scene.createObject("GameEvents").addComponent<GameEvents>();
    b.scene.createObject("Saves").addComponent<Saves>();
    b.music = &buildSounds(b.scene);
    buildLanguage(b.scene);
}

}  // namespace tw
