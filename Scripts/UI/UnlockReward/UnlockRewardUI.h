#pragma once
// The unlock-reward window: the rewards just unlocked, one page each (an outfit part on its own,
// a furniture kind, a floor, wall or fence style), with a row of page pins and paging buttons.
// It pops in (0.2 s), plays its celebration and the unlock sound, and pops out when closed,
// emptying its list.
//
// Rewards that arrive while it opens or is open join the list (a pin each, the celebration
// again, the page shown stays); rewards that arrive while it closes open it afresh once the close
// has finished. An empty list shows nothing.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Quest/IReward.h"
#include "Scripts/UI/UnlockReward/RewardPicture.h"

class CustomButton;

class UnlockRewardUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> panel, backgroundPanel;  // empty panel: this object
  zeve::SceneRef<zeve::Text> titleText;
  zeve::SceneRef<zeve::RectTransform> holdRewardImage;
  zeve::SceneRef<zeve::Image> rewardImage, frontRewardImage;
  std::string pageTemplate;  // a pin: a template under Data/Templates/ with an Image
  zeve::SceneRef<zeve::GameObject> pageParent;
  const zeve::Sprite* pageSprite = nullptr;         // a pin
  const zeve::Sprite* currentPageSprite = nullptr;  // the pin of the page shown
  zeve::SceneRef<CustomButton> nextPageObject, backPageObject, closeButton;
  zeve::SceneRef<zeve::ClipPlayer> clipPlayer;
  const zeve::Clip* celebrateAnimation = nullptr;
  const zeve::Clip* idleAnimation = nullptr;
  zeve::LocalizedString unlockText, clothText, faceText, hairText, hatText, furnitureText, fenceText, floorText, wallText;
  float dressUpScale = 1;
  zeve::Vector2 dressUpClothPosition, dressUpFacePosition, dressUpHairPosition, dressUpHatPosition;
  float furnitureScale = 1;
  zeve::Vector2 floorDecPosition, doorPosition;
  float levelScale = 1;
  zeve::Vector2 wallPosition;

  ZEVE_FIELDS_2((panel, backgroundPanel, titleText, holdRewardImage, rewardImage, frontRewardImage, pageTemplate, pageParent, pageSprite, currentPageSprite, nextPageObject, backPageObject, closeButton, clipPlayer, celebrateAnimation, idleAnimation),
                (unlockText, clothText, faceText, hairText, hatText, furnitureText, fenceText, floorText, wallText, dressUpScale, dressUpClothPosition, dressUpFacePosition, dressUpHairPosition, dressUpHatPosition, furnitureScale, floorDecPosition, doorPosition, levelScale, wallPosition))

  // State. Rewards are data assets, alive for the whole run.
  std::vector<IReward*> rewardList;
  int pageIndex = 0;
  float currentScaleSize = 1;  // the open scale (the full-screen layout changes it)
  bool isOpenClose = false;    // an open or close animation runs
  bool isOpen = false;

  void Awake() override;
  void OnDestroy() override;

  void SetRewardData(const std::vector<IReward*>& rewards);
  void OpenNewReward();
  void CloseNewReward();
  void CloseWindow() { CloseNewReward(); }
  void NextPage();
  void BackPage();
  void SetNewReward();
  void SetPageButton();
  void CreatePagePin(int amount);
  void PlayCelebrate();
  void PlayIdle();
  int ShownPinCount() const;
  // Loads the pictures of every quest outfit part of the staff's look catalogue for this
  // window, then calls onLoaded(true); at once when there is nothing to load.
  void LoadAssets(std::function<void(bool)> onLoaded);
  void UnloadAssets();
  const std::string& ShownTitle() const { return shownTitle_; }

 private:
  zeve::GameObject* Panel();
  void ShowWindow(bool shown);
  RewardPicture::Layout PictureLayout() const;
  RewardPicture::Target PictureTarget();
  void ShowPart(IReward* reward);
  void SetTitle(const zeve::LocalizedString& kind);
  std::vector<zeve::Ref<zeve::GameObject>> pageList_;
  std::vector<IReward*> arrivedWhileClosing_;
  void TakeRewards(const std::vector<IReward*>& fresh);
  std::vector<IReward*> loadedParts_;  // outfit parts whose pictures this window asked for
  zeve::TweenHandle tween_;
  std::string shownTitle_;
  bool bound_ = false;
  bool closing_ = false;
};
