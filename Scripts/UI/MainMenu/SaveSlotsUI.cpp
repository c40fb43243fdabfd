/*
 * Goes through the cards and tells each one what its slot holds, with the position in the list
 * serving as the slot number.
 */
#include "Scripts/UI/MainMenu/SaveSlotsUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/MainMenu/SaveSlot.h"

ZEVE_REGISTER_COMPONENT(SaveSlotsUI);

void SaveSlotsUI::ShowSaveSlots() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) {
    zeve::Log::Warning("[MainMenuUI]No save system: the slots stay as they are");
    return;
  }
  for (size_t i = 0; i < saveSlots.size(); ++i) {
    SaveSlot* slot = saveSlots[i].Get(*this);
    // A missing card is skipped but still uses up its number, so the later cards keep their slots.
    if (!slot) continue;
    const int index = static_cast<int>(i);
    const bool hasSave = saves->HaveSaveFileAndSameVersion(index);
    zeve::Log::Info(std::to_string(index) + " : hasSave = " + (hasSave ? "True" : "False"));
    slot->SetHasSave(index, hasSave, !hasSave && saves->IsSlotFromNewerGame(index));
    // Preview data is read only for a save that passed the version check above.
    if (hasSave) slot->SetSaveSlotData(saves->LoadSaveSlotData(index));
  }
}
