#pragma once
// The quest app: the quest manager's three slots side by side, each with its asked item, its
// progress, its reward picture (drawn as the unlock window draws it) and the tier's money, a
// re-roll while unfinished and a complete button once finished; a header with the quests
// completed out of all that exist. It marks itself on the phone when a quest finishes and follows
// progress while open. The quest rules all belong to QuestManager.
//
// It shows once the pictures of every quest outfit part are loaded (a failed load still opens it),
// and lets them go when it closes; closing saves the quest, station, stock, dish, tile, furniture
// and look sections in one write.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/UnlockReward/RewardPicture.h"

namespace zeve {
class Text;
}
class QuestManager;
class IReward;

namespace UI {

class QuestSlot;

class QuestUI : public UIApp {
 public:
  static constexpr int kSlotCount = 3;

  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the panel is in the scene
  std::vector<zeve::SceneRef<QuestSlot>> questSlots;  // slot i shows the manager's slot i
  float dressUpScale = 1;
  zeve::Vector2 dressUpClothPosition, dressUpFacePosition, dressUpHairPosition, dressUpHatPosition;
  float furnitureScale = 1;
  zeve::Vector2 floorDecPosition, doorPosition;
  float menuScale = 1;
  float levelScale = 1;
  zeve::Vector2 wallPosition;
  zeve::SceneRef<zeve::Text> questAmountText;
  zeve::Vector2 ingredientMenuTextPadding{2, 0};
  ZEVE_FIELDS_WITH_BASE(UIApp, panelTemplate, questSlots, dressUpScale, dressUpClothPosition, dressUpFacePosition, dressUpHairPosition,
                        dressUpHatPosition, furnitureScale, floorDecPosition, doorPosition, menuScale, levelScale, wallPosition,
                        questAmountText, ingredientMenuTextPadding)

  // State.
  zeve::Ref<QuestManager> questManager;  // taken at set-up
  int maximumQuestAmount = 0;            // every tier's quests, counted once at set-up

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenUI() override;
  void CloseUI() override;
  void SetIsNotification() override;
  void LoadAssets(std::function<void(bool)> onLoadComplete) override;
  void UnloadAssets() override;

  void RandomQuestToButton(int index);
  void CompleteQuestToButton(int index);
  void SetQuestSlot();
  void SetQuestSlot(int index);
  void SetQuestSlotProgress(int index);
  void SetQuestLimitAmount();
  void SetNotification();

  QuestSlot* Slot(int index);
  RewardPicture::Layout PictureLayout() const;

 private:
  // The manager's hooks and the count of quests, once a manager exists (the interface may wake
  // before the world's managers).
  void SetUp();
  void BindButtons();
  void ShowProgress(QuestSlot& slot, int index);
  zeve::Subscription complete_, progress_;
  std::vector<IReward*> loadedParts_;  // outfit parts whose pictures this app asked for
  bool setUp_ = false;
  bool bound_ = false;
};

}  // namespace UI
