#include "persistence/Saves.h"

#include "platform/Engine.h"

namespace tw {


namespace {
// Every owner's keys of one raise land in the same transaction.
void raiseAsOneSave(Channel<>& channel) {
    SaveEventScope event(Engine::get().settings());
    channel.raise();
}
}  // namespace

void Saves::SavePlayerData() { raiseAsOneSave(onSavePlayerData); }
void Saves::SaveBarberCharData() { raiseAsOneSave(onSaveBarberCharData); }
void Saves::SaveShopDecorations() { raiseAsOneSave(onSaveShopDecorations); }

}  // namespace tw
