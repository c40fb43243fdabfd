/*
 * Draws the tip jar from the inventory's tip index. SetButton is the path from index to screen: it
 * sets stage_, the sound, the audio state, the picture and whether the button can be pressed.
 * OnEnable runs it once and each tip event runs it again, while a click just asks the inventory to
 * collect.
 */
#include "Scripts/UI/Phone/HeaderUI/TipJarUI.h"

#include <algorithm>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(TipJarUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void TipJarUI::Awake() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(button, *this)) b->onClick.Add([this] { OnClick(); });
}

void TipJarUI::OnEnable() {
  if (InventoryManager* inventory = InventoryManager::Instance)
    tipped_ = inventory->getTip.Subscribe([this](bool withSound) { SetButton(withSound); });
  // Runs without an inventory too and then draws stage 0. With tips waiting, enabling also plays
  // the stage's sound.
  SetButton(true);
}

void TipJarUI::OnDisable() {
  tipped_.Reset();
}

// stage must not be negative, as the cast would make it huge. With two pictures, stage 2 uses
// index min(2, 1) = 1.
void TipJarUI::ShowStill(int stage) {
  if (zeve::Image* still = Get(firstStageImage, *this)) {
    // A short list shows its last picture rather than reading past its end.
    if (!stageSpriteList.empty())
      still->SetSprite(stageSpriteList[std::min<size_t>(static_cast<size_t>(stage), stageSpriteList.size() - 1)]);
    still->gameObject().SetActive(true);
  }
  if (zeve::ClipPlayer* jar = Get(lastStageImage, *this)) jar->gameObject().SetActive(false);
}

void TipJarUI::SetButton(bool withSound) {
  InventoryManager* inventory = InventoryManager::Instance;
  // The clamp keeps the index inside the two four-entry tables below.
  stage_ = inventory ? std::clamp(inventory->GetTipIndex(), 0, 3) : 0;
  // Entry 0 is not played, because of the stage_ > 0 test; it is there so that the stage can be
  // the index.
  static constexpr SoundUI kSounds[] = {SoundUI::Tip1, SoundUI::Tip1, SoundUI::Tip2, SoundUI::Tip3};
  static constexpr const char* kStates[] = {"empty", "tip_01", "tip_02", "tip_03"};
  if (withSound && stage_ > 0)
    if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(kSounds[stage_]);
  if (zeve::AudioEngine* audio = zeve::AudioEngine::Current()) audio->SetState(kStateGroup, kStates[stage_]);
  if (stage_ < 3) {
    ShowStill(stage_);
  } else {
    if (zeve::Image* still = Get(firstStageImage, *this)) still->gameObject().SetActive(false);
    if (zeve::ClipPlayer* jar = Get(lastStageImage, *this)) {
      jar->gameObject().SetActive(true);
      jar->Play(lastStageAnimation);
    }
  }
  if (CustomButton* b = Get(button, *this)) b->SetInteractable(stage_ > 0);
}

void TipJarUI::OnClick() {
  zeve::Log::Info("tipsound");
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->CollectTip();
}

// Does not read the inventory; the next SetButton draws the stage from it again.
void TipJarUI::ResetTipJar() {
  stage_ = 0;
  ShowStill(0);
  if (CustomButton* b = Get(button, *this)) b->SetInteractable(false);
}
