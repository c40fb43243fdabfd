#pragma once
// The title screen's page of save-slot cards, one per player slot in list order.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"

class SaveSlot;

class SaveSlotsUI : public zeve::Behaviour {
 public:
  std::vector<zeve::SceneRef<SaveSlot>> saveSlots;
  ZEVE_FIELDS(saveSlots)

  // Checks each slot's file and version and shows it empty, filled with its preview, or as a
  // newer game's.
  void ShowSaveSlots();
};
