# The game's folders as layers, lowest first. A folder's code may include the engine and the
# folders listed before it; including a folder listed after it is a backward include. Each
# folder is its own library, linked to the layers below it, and the build stops when a source
# file includes a later layer without being named in GAME_BACKWARD_INCLUDES.
set(GAME_LAYERS audio persistence ui_motion frontend daycycle ads_social shop barbers customers scenes)

# The backward includes the game's rules need, each with the reason it has to go up.
set(GAME_BACKWARD_INCLUDES
  # A watched advertisement pays its reward: a step of the hairstyle reward box, or a barber's
  # respec or experience boost.
  "ads_social/AdsManager.cpp -> shop/AdRandomHairStyle.h"
  "ads_social/AdsManager.cpp -> barbers/BarberEvents.h"
  # Loading a saved game restores the day's progress and returns to the menu.
  "persistence/SaveGame.cpp -> daycycle/GameDifficulty.h"
  "persistence/SaveGame.cpp -> daycycle/GameManager.h"
  "persistence/SaveGame.cpp -> daycycle/Grade.h"
  "persistence/SaveGame.cpp -> daycycle/PlayerDays.h"
  "persistence/SaveGame.cpp -> daycycle/ZAR.h"
  "persistence/SaveGame.cpp -> daycycle/playerLVL.h"
  "persistence/SaveGame.cpp -> frontend/MainMenu.h"
  "persistence/newgame.cpp -> daycycle/GameManager.h"
  # The reset ends on the main menu with its confirmation panel closed.
  "persistence/SaveGame.cpp -> frontend/resetGamePanel.h"
  "persistence/SaveGame.cpp -> shop/UpgradeShop.h"
  "persistence/newgame.cpp -> frontend/MainMenu.h"
  # An unlocked barber chair brings its barber; the registry answers whether a station is zoomed in.
  "shop/BarberChair.cpp -> barbers/Barber.h"
  "shop/BarberChairManager.cpp -> barbers/Barber.h"
  # A new game leaves only the first chairs, and stores that.
  "persistence/SaveGame.cpp -> shop/BarberChairManager.h"
  "persistence/SaveGame.cpp -> shop/WaitChair.h"
  # A bought waiting chair is free for customers at once.
  "shop/WaitChair.cpp -> customers/CustomerSpwner.h"
  # A new game also resets the hairstyles and the catalogue, the tool levels and the
  # decorations, and the equipped floor and walls.
  "persistence/newgame.cpp -> shop/HairStyleCata.h"
  "persistence/SaveGameShop.cpp -> barbers/HairCuts.h"
  "persistence/SaveGameShop.cpp -> barbers/tools.h"
  "persistence/SaveGameShop.cpp -> shop/HairStyleCata.h"
  "persistence/SaveGameShop.cpp -> shop/ItemManager.h"
  "persistence/SaveGameShop.cpp -> shop/Tool_Shop.h"
  "persistence/SaveGameShop.cpp -> shop/AdRandomHairStyle.h"
  "persistence/SaveGameShop.cpp -> shop/HairStyle_achiev.h"
  "persistence/SaveGameShop.cpp -> shop/shopItem.h"
  "persistence/SaveGameShop.cpp -> shop/shopManager.h"
  # The catalogue, its slots and the reward box read the hairstyle list, which the haircuts own.
  "shop/AdRandomHairStyle.cpp -> barbers/HairCuts.h"
  "shop/CataSlotBTN.cpp -> barbers/HairCuts.h"
  "shop/HairStyleCata.cpp -> barbers/HairCuts.h"
  # Hiding the barber buttons also closes the set-up panel, and never during play.
  "ui_motion/barberButtonsPanel.cpp -> daycycle/GameManager.h"
  # The play buttons open the day: the manager, the spawner, the stations and the camera.
  "frontend/MainMenu.cpp -> barbers/Barber.h"
  "frontend/MainMenu.cpp -> barbers/BarberEvents.h"
  "frontend/MainMenu.cpp -> barbers/CameraZoom.h"
  "frontend/MainMenu.cpp -> customers/CustomerSpwner.h"
  "frontend/MainMenu.cpp -> daycycle/GameEvents.h"
  "frontend/MainMenu.cpp -> daycycle/GameManager.h"
  "frontend/MainMenu.cpp -> daycycle/PlayerDays.h"
  "frontend/MainMenu.cpp -> daycycle/ZAR.h"
  "frontend/MainMenu.cpp -> daycycle/doorSignRotate.h"
  "frontend/MainMenu.cpp -> shop/BarberChairManager.h"
  # Between days the menu leads to the upgrade view, whose buttons rest while a menu tab covers it.
  "frontend/MainMenu.cpp -> shop/UpgradeShop.h"
  # The camera drifts behind the menu only while the shop is on the main menu.
  "frontend/MainMenuCamMove.cpp -> daycycle/GameManager.h"
  # The age the player gives makes the advertisements child-directed or not, and the intro
  # starts them once it is answered.
  "frontend/Agreements.cpp -> ads_social/AdsManager.h"
  "frontend/LogoAnimator.cpp -> ads_social/AdsManager.h"
  # A confirmed reset sets the barbers back to level 1 and takes them off their stations.
  "frontend/resetGamePanel.cpp -> barbers/BarberEvents.h"
  "frontend/resetGamePanel.cpp -> daycycle/GameEvents.h"
  # Closing the shop resets the stations and stops the spawner, in the day's order; the day's
  # report offers its income again for an advertisement.
  "daycycle/GameManager.cpp -> ads_social/AdsManager.h"
  "daycycle/GameManager.cpp -> shop/BarberChairManager.h"
  "daycycle/GameManager.cpp -> barbers/Barber.h"
  "daycycle/GameManager.cpp -> barbers/CameraZoom.h"
  "daycycle/GameManager.cpp -> customers/CustomerSpwner.h"
  # A station reads the seated customer's request and mood.
  "barbers/Barber.cpp -> customers/CustomerEvents.h"
  "barbers/Barber.cpp -> customers/Customerbehavior.h"
  "barbers/Barber.cpp -> customers/getCustomer.h"
  "barbers/haircut_spriteChanger.cpp -> customers/CustomerHairStyle.h"
  "barbers/haircut_spriteChanger.cpp -> customers/Customerbehavior.h"
)
