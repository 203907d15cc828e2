#pragma once
// The builders of the "Shop" scene, one per subsystem, each in its own file
// (src/scenes/build/XxxBuilder.cpp). buildShopScene calls them in the order listed: a builder
// may use what the builders above it left in the ShopBuild, never what those below make.
namespace tw {

struct ShopBuild;

void buildHubs(ShopBuild& b);           // event hubs, saves, sounds, language
void buildCamera(ShopBuild& b);         // the camera rig and its zoom
void buildWorld(ShopBuild& b);          // scenery, game manager, doors, door mat, small hubs
void buildStations(ShopBuild& b);       // waiting chairs, barber chairs and their seats
void buildCustomers(ShopBuild& b);      // routes, spawner and customer pool
void buildBarberCrew(ShopBuild& b);     // barber characters' pools and places
void buildProgress(ShopBuild& b);       // wallet, days, level, game mode, saving
void buildHud(ShopBuild& b);            // interface root, clock, wallet, pause button
void buildCuttingMenu(ShopBuild& b);    // hairstyles, cutting orders, tools, set-up panel
void buildShopItems(ShopBuild& b);      // catalogue and posters, reward box, decorations
void buildBarberButtons(ShopBuild& b);  // one button per station, with its effects over the chair
void buildChairEffects(ShopBuild& b, int station);  // bubble, cloud, bars, texts, bursts
void buildDoorSign(ShopBuild& b);       // the open/closed sign
void buildUpgradeHud(ShopBuild& b);     // the upgrade view: its HUD, shop and exit buttons, exit panel
void buildMainMenu(ShopBuild& b);       // blur overlay, main menu tab
void buildHelp(ShopBuild& b);           // the help panel and its button on the main menu tab
void buildShopPanel(ShopBuild& b);      // the shop panel, its tabs and pages, the chairs page
void buildShopPages(ShopBuild& b);      // hairstyle, tool and decoration cards, achievement tiles
void buildCatalogue(ShopBuild& b);      // the hairstyle catalogue panel over the shop panel
void buildReport(ShopBuild& b);         // end-of-day report and the double-income offer
void buildBarberMenu(ShopBuild& b);     // a barber's portrait, numbers and skills
void buildDialogs(ShopBuild& b);        // pause panel and the abandon-day warning
void buildLiveTexts(ShopBuild& b);      // texts that follow the language
void buildLoading(ShopBuild& b);        // the loading panel over everything
void buildSaveNotice(ShopBuild& b);     // the notice that progress cannot be kept
void buildAds(ShopBuild& b);           // advertising, the review panel, the share button and panel
void buildScriptProbes(ShopBuild& b);   // what scripts and tests can read and set
void buildShopProbes(ShopBuild& b);     // the same for the upgrade view, shop panel, exit and back key

class ParticleBurst;
class SceneData;
// Reads a particle burst's "size", "speed", "gravity" and optional "lifetime" and "angle".
void readBurst(ParticleBurst& burst, const SceneData& entry, float worldScale);

}  // namespace tw
