#pragma once
// One save-slot card of the title screen: empty (a new café starts here), filled (a preview of
// the café: its location's summer day backdrop, last exit date, name, stars, money and day), or
// written by a newer game (shown as such; the click says why it cannot be played or replaced).
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/MainMenu/SaveSlotData.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"

class SaveSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> saveSlotButton, deleteSaveSlotButton;
  zeve::SceneRef<zeve::GameObject> newGamePanel, savePanel, newerGamePanel;
  zeve::SceneRef<zeve::Image> locationRear, locationFront;
  zeve::SceneRef<zeve::Text> dateText, zeveNameText, starText, moneyText, timeText;
  zeve::LocalizedString timeTemplate;    // holds "[number]", the day
  zeve::LocalizedString dateFormat;      // the language's short date: {yyyy} {MM} {M} {dd} {d}
  zeve::LocalizedString deleteQuestion;
  zeve::LocalizedString newerGameNotice;  // why a newer game's slot is left alone
  zeve::SceneRef<ConfirmWindowUI> confirmWindowUI;
  ZEVE_FIELDS(saveSlotButton, deleteSaveSlotButton, newGamePanel, savePanel, newerGamePanel, locationRear, locationFront,
              dateText, zeveNameText, starText, moneyText, timeText, timeTemplate, dateFormat, deleteQuestion,
              newerGameNotice, confirmWindowUI)

  int slotIndex = -1;
  bool hasSave = false;
  bool isNewerGame = false;

  void Start() override;
  void OnDestroy() override;

  void SetHasSave(int index, bool value, bool newerGame = false);
  void SetSaveSlotData(const SaveSlotData& data);
  // Asks the slot's deletion question; confirm deletes the slot's save.
  void DeleteSave();
  // The card's click: continue, load another slot behind a transition, or a new café here.
  void ClickSlot();

  // "[number]" replaced by the day.
  static std::string DayText(const std::string& templ, int day);
  // The date as the format says ("{M}/{d}/{yyyy}" → "5/1/2024").
  static std::string ShortDate(const zeve::DateTime& date, const std::string& format);

 private:
  zeve::Subscription clicked_, deleteClicked_;
};
