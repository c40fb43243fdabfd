/*
 * Draws the quest manager's slots as cards and passes the cards' clicks back to it. Set-up happens
 * at the first of several calls that finds a manager, and subscribes to finished quests from then
 * on; opening adds a progress subscription that closing drops. The cards are filled in the
 * callback of the picture load, before the app is told it may show. A click changes the manager
 * first and redraws the card from its slot afterwards, so the cards keep no quest state of their
 * own.
 */
#include "Scripts/UI/Phone/Quest/QuestUI.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Quest/QuestSlot.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(QuestSlot);
ZEVE_REGISTER_COMPONENT(QuestUI);

using Tessarets::EmployeeData::EmployeeAnimationPartData;

namespace {
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Takes components; a plain GameObject pointer picks the overload above, since a non-template
// exact match wins.
template <class C>
void SetShown(C* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}
void SetText(zeve::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
// The quest texts name the amount as "{0}" and the asked item as "{1}".
std::string Fill(std::string text, const std::string& amount, const std::string& item) {
  // The search resumes after the inserted value, so a value that itself contains the mark cannot
  // loop forever. With amount 5 and item "Egg", "Bring {0} {1}" becomes "Bring 5 Egg"; the 3 is
  // the length of a mark.
  for (const auto& [mark, value] : {std::pair<const char*, const std::string&>{"{0}", amount}, {"{1}", item}})
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) text.replace(at, 3, value);
  return text;
}
}  // namespace

// The template comes first because the slots BindButtons looks up may live in the panel it
// creates. SetUp does nothing here if no manager exists yet, and Start tries again.
void QuestUI::Awake() {
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[QuestUI]The quest app's template " + panelTemplate + " is missing: the app has no panel");
  BindButtons();
  SetUp();
}

void QuestUI::Start() { SetUp(); }

void QuestUI::OnDestroy() { UnloadAssets(); }

void QuestUI::SetUp() {
  // The flag is set only once a manager was found, so earlier calls can be repeated freely, while
  // later ones neither subscribe twice nor add the quests to the maximum again.
  if (setUp_) return;
  QuestManager* manager = QuestManager::Instance;
  if (!manager) return;
  // Must be set before SetIsNotification below, which calls SetUp again and would otherwise
  // recurse without end.
  setUp_ = true;
  questManager = manager;
  complete_ = manager->questComplete.Subscribe([this] { SetNotification(); });
  // Adds up the list sizes: tiers of 4, 3 and 5 quests give a maximum of 12.
  if (const QuestDataSO* data = manager->questDataSo.get())
    for (const auto& tier : data->initQuestList) maximumQuestAmount += static_cast<int>(tier.value.size());
  SetIsNotification();
}

void QuestUI::BindButtons() {
  if (bound_) return;
  bound_ = true;
  // Each handler captures its own copy of i, so a card's buttons keep acting on the manager slot
  // with the same index.
  for (int i = 0; i < static_cast<int>(questSlots.size()); ++i) {
    QuestSlot* slot = Slot(i);
    if (!slot) continue;
    if (CustomButton* b = slot->Part(slot->randomQuestButton)) b->onClick.Add([this, i] { RandomQuestToButton(i); });
    if (CustomButton* b = slot->Part(slot->completeQuestButton)) b->onClick.Add([this, i] { CompleteQuestToButton(i); });
  }
}

// Null for an index out of range or a reference left empty; callers skip such a card.
QuestSlot* QuestUI::Slot(int index) {
  if (index < 0 || index >= static_cast<int>(questSlots.size()) || questSlots[static_cast<size_t>(index)].empty()) return nullptr;
  return questSlots[static_cast<size_t>(index)].Get(*this);
}

RewardPicture::Layout QuestUI::PictureLayout() const {
  RewardPicture::Layout layout;
  layout.dressUpScale = dressUpScale;
  layout.dressUpClothPosition = dressUpClothPosition;
  layout.dressUpFacePosition = dressUpFacePosition;
  layout.dressUpHairPosition = dressUpHairPosition;
  layout.dressUpHatPosition = dressUpHatPosition;
  layout.furnitureScale = furnitureScale;
  layout.floorDecPosition = floorDecPosition;
  layout.doorPosition = doorPosition;
  layout.menuScale = menuScale;
  layout.levelScale = levelScale;
  layout.wallPosition = wallPosition;
  return layout;
}

// ---- opening and closing ----

void QuestUI::OpenUI() {
  SetUp();
  // Subscribed before the load starts, so progress made while the pictures load still reaches the
  // cards.
  if (QuestManager* manager = questManager.get())
    progress_ = manager->questProgress.Subscribe([this](int index) { SetQuestSlotProgress(index); });
  OpenApp();  // shows once LoadAssets has filled the slots
}

void QuestUI::LoadAssets(std::function<void(bool)> onLoadComplete) {
  std::vector<IAssetryLoad*> parts;
  for (EmployeeAnimationPartData* part : RewardPicture::QuestOutfitParts()) {
    parts.push_back(part);
    // Every part is requested on each load but remembered once, so a repeated load does not make
    // UnloadAssets release the same entry twice.
    if (std::find(loadedParts_.begin(), loadedParts_.end(), part) == loadedParts_.end()) loadedParts_.push_back(part);
  }
  // The cards are filled before onLoadComplete runs, so the app does not appear with stale or
  // blank cards.
  auto fill = [this, onLoadComplete = std::move(onLoadComplete)] {
    SetQuestLimitAmount();
    SetQuestSlot();
    if (onLoadComplete) onLoadComplete(true);  // a picture that failed leaves its reward blank
  };
  AssetryManager* assets = AssetryManager::Instance;
  // With nothing to load, or no asset manager, the cards are filled at once and the app still
  // opens.
  if (parts.empty() || !assets) {
    fill();
    return;
  }
  // The group is dropped with this app, so the callback never outlives it.
  assets->LoadAllAssets(this, parts, std::move(fill));
}

void QuestUI::UnloadAssets() {
  // The list stores IReward pointers, so each is cast back to the type that can release its
  // pictures. It is cleared afterwards, and a second call finds nothing left to release.
  for (IReward* r : loadedParts_)
    if (auto* part = dynamic_cast<EmployeeAnimationPartData*>(r)) part->UnloadAssetReference(this, nullptr);
  loadedParts_.clear();
  UIApp::UnloadAssets();
}

void QuestUI::CloseUI() {
  progress_.Reset();
  using Save::SaveName;
  if (Save::SaveSystem* save = Save::SaveSystem::Instance)
    save->Save({SaveName::QuestManager, SaveName::CookingStation, SaveName::InventorySo, SaveName::MenuCollection,
                SaveName::LevelManageSo, SaveName::FurnitureManageSo, SaveName::EmployeeAppearance},
               false);
  // Recomputed from the slots: a finished quest that was not yet completed keeps its mark after
  // closing.
  SetIsNotification();
  CloseApp();
}

// ---- marks ----

void QuestUI::SetIsNotification() {
  SetUp();
  const QuestManager* manager = questManager.get();
  isNotification = manager && std::any_of(manager->currentQuest.begin(), manager->currentQuest.end(),
                                          [](const QuestProgress& p) { return p.isFinish; });
}

void QuestUI::SetNotification() {
  // No slot is checked here, since the manager's questComplete event is itself the reason for the
  // mark.
  isNotification = true;
  if (UIPhone* phone = UIPhone::Instance) phone->SetNotificationOnApp();
}

void QuestUI::SetQuestLimitAmount() {
  const QuestManager* manager = questManager.get();
  const int done = manager ? manager->totalCompletedQuestAmount : 0;
  // Reads "7/12" for 7 completed of 12; before any manager is found both numbers are 0.
  SetText(questAmountText.empty() ? nullptr : questAmountText.Get(*this), std::to_string(done) + "/" + std::to_string(maximumQuestAmount));
}

// ---- buttons ----

void QuestUI::RandomQuestToButton(int index) {
  QuestManager* manager = questManager.get();
  // With an empty pool there is no quest to swap in, so the slot keeps the one it has.
  if (!manager || manager->questPoolList.empty() || index < 0 || index >= QuestManager::kSlotCount) return;
  manager->RandomQuestToCurrentQuest(index);
  SetQuestSlot(index);
}

void QuestUI::CompleteQuestToButton(int index) {
  QuestManager* manager = questManager.get();
  if (!manager || index < 0 || index >= QuestManager::kSlotCount) return;
  manager->CompleteQuest(index);  // refuses an unfinished slot
  // The card, the mark and the header count all read the manager, so they are refreshed only after
  // CompleteQuest has changed it.
  SetQuestSlot(index);
  SetIsNotification();
  SetQuestLimitAmount();
}

// ---- slots ----

void QuestUI::SetQuestSlot() {
  for (int i = 0; i < kSlotCount; ++i) SetQuestSlot(i);
}

// Dereferences the manager and indexes its slots unchecked: both callers test these first. A slot
// at 3 of 5 shows "(3/5)" with the re-roll enabled; a finished one shows the mark and the complete
// button and locks the re-roll.
void QuestUI::ShowProgress(QuestSlot& slot, int index) {
  const QuestManager& manager = *questManager.get();
  const QuestProgress& progress = manager.currentQuest[static_cast<size_t>(index)];
  const QuestData& data = manager.currentQuestData[static_cast<size_t>(index)];
  SetText(slot.Part(slot.questProcessText),
          "(" + std::to_string(progress.progressionAmount) + "/" + std::to_string(data.conditionAmount) + ")");
  SetShown(slot.Part(slot.rewardHoldObject), true);
  SetShown(slot.Part(slot.completeImageObject), progress.isFinish);
  SetShown(slot.Part(slot.completeQuestButton), progress.isFinish);
  if (CustomButton* reroll = slot.Part(slot.randomQuestButton)) reroll->SetInteractable(!progress.isFinish);
}

void QuestUI::SetQuestSlot(int index) {
  QuestSlot* slot = Slot(index);
  const QuestManager* manager = questManager.get();
  if (!slot || !manager || index < 0 || index >= QuestManager::kSlotCount) return;
  const QuestProgress& progress = manager->currentQuest[static_cast<size_t>(index)];
  const QuestData& data = manager->currentQuestData[static_cast<size_t>(index)];
  zeve::Image* asked = slot->Part(slot->ingredientMenuImage);
  if (progress.questID == 0) {  // an empty slot shows only its frame
    for (auto* text : {slot->Part(slot->questNameText), slot->Part(slot->questDetailText), slot->Part(slot->ingredientMenuText),
                       slot->Part(slot->questProcessText)})
      SetText(text, "");
    SetShown(asked, false);
    SetShown(slot->Part(slot->ingredientMenuBox), false);
    SetShown(slot->Part(slot->rewardImage), false);
    SetShown(slot->Part(slot->frontRewardImage), false);
    SetShown(slot->Part(slot->rewardHoldObject), false);
    SetShown(slot->Part(slot->completeImageObject), false);
    SetShown(slot->Part(slot->completeQuestButton), false);
    SetShown(slot->Part(slot->randomQuestButton), false);
    return;
  }
  // Copied out, so the description stays valid even if the call returns a temporary list.
  const QuestDescription description = manager->GetCurrentQuestDescription()[static_cast<size_t>(index)];
  std::string askedName;
  const zeve::Sprite* askedSprite = nullptr;
  bool hasAsked = false;
  // Harvest and animal quests ask for an ingredient, serving quests for a dish. Any other type
  // leaves hasAsked false, which hides the picture and the name box and turns "{1}" into nothing.
  if (data.questType == QuestType::Harvest || data.questType == QuestType::AnimalCollector) {
    if (const IngredientData* ingredient = data.ingredientData.get()) {
      askedName = ingredient->ingredientName.ToString();
      askedSprite = ingredient->ingredientSprite;
    }
    hasAsked = true;
  } else if (data.questType == QuestType::ServeMenu) {
    if (const MenuData* dish = data.menuData.get()) {
      askedName = dish->menuName.ToString();
      askedSprite = dish->foodSprite;
    }
    hasAsked = true;
  }
  const std::string amount = std::to_string(data.conditionAmount);
  SetText(slot->Part(slot->questNameText), Fill(description.questName.ToString(), amount, askedName));
  SetText(slot->Part(slot->questDetailText), Fill(description.questDetail.ToString(), amount, askedName));

  zeve::Text* askedText = slot->Part(slot->ingredientMenuText);
  SetText(askedText, askedName);
  // Measured after SetText, because the preferred size depends on the new name. Axis 0 is the
  // width and 1 the height: a 40 by 12 text with the default padding of 2 and 0 gives a 42 by 12
  // box.
  if (hasAsked && askedText)
    if (zeve::RectTransform* box = slot->Part(slot->ingredientMenuBox))
      box->SetSizeDelta({askedText->PreferredSize(0, 100000.f) + ingredientMenuTextPadding.x,
                         askedText->PreferredSize(1, 100000.f) + ingredientMenuTextPadding.y});
  if (asked) {
    asked->SetSprite(askedSprite);
    asked->gameObject().SetActive(hasAsked);
  }
  // An empty label is no label: the box goes with the picture.
  SetShown(slot->Part(slot->ingredientMenuBox), hasAsked);

  if (IReward* reward = progress.Reward())  // no reward: the picture stays as it was
    RewardPicture::Show(reward,
                        {slot->Part(slot->holdRewardImage), slot->Part(slot->rewardImage), slot->Part(slot->frontRewardImage)},
                        PictureLayout());
  SetText(slot->Part(slot->moneyRewardText), std::to_string(manager->GetMoneyRewardByTier(data.questTier)));
  // An empty slot hid this button, and ShowProgress only changes whether it can be pressed, so it
  // has to be shown again here.
  SetShown(slot->Part(slot->randomQuestButton), true);
  ShowProgress(*slot, index);
}

void QuestUI::SetQuestSlotProgress(int index) {
  QuestSlot* slot = Slot(index);
  const QuestManager* manager = questManager.get();
  if (!slot || !manager || index < 0 || index >= QuestManager::kSlotCount) return;
  // ShowProgress turns the reward holder on, which would make parts of an empty card appear. For a
  // filled slot only the progress parts are redrawn; names and pictures stay.
  if (manager->currentQuest[static_cast<size_t>(index)].questID == 0) return;
  ShowProgress(*slot, index);
}

}  // namespace UI
