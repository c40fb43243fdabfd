/*
 * Runs the unlock window from arriving rewards to its close. SetRewardData filters the rewards and
 * loads the quest outfit pictures, then TakeRewards either appends to the open list or starts a
 * new one through OpenNewReward. SetNewReward draws the page at pageIndex and SetPageButton brings
 * pins and buttons in line with it. isOpenClose, isOpen and closing_ say which phase the window is
 * in and decide whether a reward is shown now or waits for the close to end. Closing releases the
 * loaded pictures, and so does destruction.
 */
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/PopupMotion.h"

ZEVE_REGISTER_COMPONENT(UnlockRewardUI);

using Tessarets::EmployeeData::EmployeeAnimationPartData;

namespace {
// Turns an unset scene reference into null, so the callers need one pointer check for a part of
// the window that was not assigned.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void UnlockRewardUI::Awake() {
  // Guards against a second Awake adding the handlers twice, which would make one click on the
  // next button move two pages.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(nextPageObject, *this)) b->onClick.Add([this] { NextPage(); });
  if (CustomButton* b = Get(backPageObject, *this)) b->onClick.Add([this] { BackPage(); });
  if (CustomButton* b = Get(closeButton, *this)) b->onClick.Add([this] { CloseNewReward(); });
}

void UnlockRewardUI::OnDestroy() { UnloadAssets(); }

// The callback may run before this method returns, when there is nothing to load, or later, when
// the group is in. Callers must be ready for both.
void UnlockRewardUI::LoadAssets(std::function<void(bool)> onLoaded) {
  std::vector<IAssetryLoad*> parts;
  for (EmployeeAnimationPartData* part : RewardPicture::QuestOutfitParts()) {
    parts.push_back(part);
    // loadedParts_ keeps a part once even if the catalogue lists it twice or an earlier call
    // recorded it, so UnloadAssets releases it once.
    if (std::find(loadedParts_.begin(), loadedParts_.end(), part) == loadedParts_.end()) loadedParts_.push_back(part);
  }
  AssetryManager* assets = AssetryManager::Instance;
  if (parts.empty() || !assets) {
    onLoaded(true);
    return;
  }
  // The group is dropped with this window, so the callback never outlives it.
  assets->LoadAllAssets(this, parts, [onLoaded = std::move(onLoaded)] { onLoaded(true); });
}

void UnlockRewardUI::UnloadAssets() {
  for (IReward* r : loadedParts_)
    if (auto* part = dynamic_cast<EmployeeAnimationPartData*>(r)) part->UnloadAssetReference(this, nullptr);
  // Clearing the list makes a repeated call harmless: OnDestroy after a finished close finds
  // nothing left to release.
  loadedParts_.clear();
}

zeve::GameObject* UnlockRewardUI::Panel() { return panel.empty() ? &gameObject() : panel.Get(*this); }

void UnlockRewardUI::ShowWindow(bool shown) {
  SetShown(Panel(), shown);
  SetShown(Get(backgroundPanel, *this), shown);
}

// Null rewards are dropped first, so the later steps can use each entry without a check. The
// filtered list is captured by value because loading may finish after the caller's vector is gone.
// closing_ is tested both here and in the callback, since a close can begin while the pictures
// load.
void UnlockRewardUI::SetRewardData(const std::vector<IReward*>& rewards) {
  std::vector<IReward*> fresh;
  for (IReward* r : rewards)
    if (r) fresh.push_back(r);
  if (fresh.empty()) return;  // nothing to celebrate
  if (closing_) {
    // The close empties the list at its end: these open the window again afterwards.
    arrivedWhileClosing_.insert(arrivedWhileClosing_.end(), fresh.begin(), fresh.end());
    return;
  }
  // The outfit parts' pictures are all in before the window shows any of them.
  LoadAssets([this, fresh](bool) {
    // A close that began meanwhile keeps these for its end, as it does for any late reward.
    if (closing_) {
      arrivedWhileClosing_.insert(arrivedWhileClosing_.end(), fresh.begin(), fresh.end());
      return;
    }
    TakeRewards(fresh);
  });
}

void UnlockRewardUI::TakeRewards(const std::vector<IReward*>& fresh) {
  // SetRewardData does not call this during a close, so isOpenClose here means the opening
  // animation is running.
  const bool showing = isOpen || isOpenClose;
  if (showing)
    rewardList.insert(rewardList.end(), fresh.begin(), fresh.end());
  else
    rewardList = fresh;
  // Pins are reused and not removed, so only the shortfall is created: 5 rewards with 2 pins add
  // 3. A later list of 3 keeps all 5, and SetPageButton hides the last two. The comparison also
  // keeps the unsigned subtraction from wrapping when there are more pins than rewards.
  if (pageList_.size() < rewardList.size()) CreatePagePin(static_cast<int>(rewardList.size() - pageList_.size()));
  if (!showing) {
    OpenNewReward();
    return;
  }
  // More rewards change the pins and perhaps the next button, but not the page shown, so only
  // those are refreshed.
  SetPageButton();
  // While the window is still opening, the end of that animation plays the celebration, so
  // starting it here as well would be too early.
  if (isOpen) PlayCelebrate();
}

// Does nothing during an animation or with an empty list. The first page is set up before the
// window becomes visible, and the panel is scaled to 0 before the tween so that it grows from
// nothing.
void UnlockRewardUI::OpenNewReward() {
  if (isOpenClose || rewardList.empty()) return;
  pageIndex = 0;
  SetNewReward();
  ShowWindow(true);
  // Stays set until the tween ends, which makes CloseNewReward ignore clicks during the opening.
  isOpenClose = true;
  zeve::GameObject* p = Panel();
  PopupMotion::SetScale(*p, 0);
  tween_ = PopupMotion::ScaleTo(*p, currentScaleSize, PopupMotion::kPopSeconds, zeve::Ease::InCubic, [this] {
    isOpenClose = false;
    isOpen = true;
    if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->Play(SoundUI::Unlock);
    PlayCelebrate();
    zeve::Log::Info("[UnlockRewardUI]Open: " + std::to_string(rewardList.size()) + " rewards");
  });
}

// Works only on a fully open window, so a second click during the close is ignored too. closing_
// is needed beside isOpenClose because the latter is also set while opening, when late rewards
// join the list instead of waiting.
void UnlockRewardUI::CloseNewReward() {
  if (isOpenClose || !isOpen) return;
  isOpenClose = true;
  closing_ = true;
  isOpen = false;
  tween_ = PopupMotion::ScaleTo(*Panel(), 0, PopupMotion::kPopSeconds, zeve::Ease::InCubic, [this] {
    // Both flags must be cleared before the waiting rewards are handed on. With closing_ still
    // set, SetRewardData would put them back in the queue; with isOpenClose set, TakeRewards would
    // take the window for an open one.
    isOpenClose = false;
    closing_ = false;
    ShowWindow(false);
    rewardList.clear();
    UnloadAssets();
    zeve::Log::Info("[UnlockRewardUI]Closed");
    if (!arrivedWhileClosing_.empty()) {
      std::vector<IReward*> next;
      // The swap empties the member before SetRewardData runs, so these rewards are not delivered
      // again at the end of the next close.
      next.swap(arrivedWhileClosing_);
      SetRewardData(next);
    }
  });
}

void UnlockRewardUI::NextPage() {
  // The size is cast to int before 1 is taken off, so an empty list gives -1 and the test fails;
  // unsigned arithmetic would wrap to a huge number. Paging stops at the last reward and does not
  // wrap round.
  if (pageIndex < static_cast<int>(rewardList.size()) - 1) {
    ++pageIndex;
    SetNewReward();
  }
}

void UnlockRewardUI::BackPage() {
  if (pageIndex > 0) {
    --pageIndex;
    SetNewReward();
  }
}

// Derives everything from pageIndex and the list size. With 3 rewards, 5 pins and pageIndex 1,
// both buttons show, pins 0 to 2 are active and pin 1 is marked as current. It must run after any
// change to either value.
void UnlockRewardUI::SetPageButton() {
  const int count = static_cast<int>(rewardList.size());
  if (CustomButton* b = Get(backPageObject, *this)) b->gameObject().SetActive(pageIndex > 0);
  if (CustomButton* b = Get(nextPageObject, *this)) b->gameObject().SetActive(pageIndex < count - 1);
  for (size_t i = 0; i < pageList_.size(); ++i) {
    zeve::GameObject* pin = pageList_[i].get();
    if (!pin) continue;
    pin->SetActive(static_cast<int>(i) < count);
    // The new-dish window's pin; a plain picture pin swaps its sprite instead.
    if (PageInNewMenu* page = pin->GetComponent<PageInNewMenu>()) {
      page->SetThisPage(static_cast<int>(i) == pageIndex);
    } else if (zeve::Image* image = pin->GetComponent<zeve::Image>()) {
      const zeve::Sprite* look = static_cast<int>(i) == pageIndex ? currentPageSprite : pageSprite;
      // A look that was not assigned leaves the pin's present sprite in place.
      if (look) image->SetSprite(look);
    }
  }
}

void UnlockRewardUI::CreatePagePin(int amount) {
  zeve::GameObject* parent = Get(pageParent, *this);
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* pin = (parent && !pageTemplate.empty()) ? zeve::UITemplate::Instantiate(pageTemplate, parent) : nullptr;
    pageList_.emplace_back(pin);  // a missing template still keeps one entry per reward
  }
}

int UnlockRewardUI::ShownPinCount() const {
  int n = 0;
  for (const auto& pin : pageList_)
    if (pin && pin->activeSelf()) ++n;
  return n;
}

void UnlockRewardUI::PlayCelebrate() {
  if (zeve::ClipPlayer* player = Get(clipPlayer, *this); player && celebrateAnimation) player->Play(celebrateAnimation);
}

void UnlockRewardUI::PlayIdle() {
  if (zeve::ClipPlayer* player = Get(clipPlayer, *this); player && idleAnimation) player->Play(idleAnimation);
}

// Joins the two texts as "<unlock text> : <kind text>". The result is kept in shownTitle_ even
// without a title object, so ShownTitle still reports it.
void UnlockRewardUI::SetTitle(const zeve::LocalizedString& kind) {
  shownTitle_ = unlockText.ToString() + " : " + kind.ToString();
  if (zeve::Text* title = Get(titleText, *this)) title->SetText(shownTitle_);
}

RewardPicture::Layout UnlockRewardUI::PictureLayout() const {
  RewardPicture::Layout layout;
  layout.dressUpScale = dressUpScale;
  layout.dressUpClothPosition = dressUpClothPosition;
  layout.dressUpFacePosition = dressUpFacePosition;
  layout.dressUpHairPosition = dressUpHairPosition;
  layout.dressUpHatPosition = dressUpHatPosition;
  layout.furnitureScale = furnitureScale;
  layout.floorDecPosition = floorDecPosition;
  layout.doorPosition = doorPosition;
  layout.levelScale = levelScale;
  layout.wallPosition = wallPosition;
  return layout;
}

RewardPicture::Target UnlockRewardUI::PictureTarget() {
  return {Get(holdRewardImage, *this), Get(rewardImage, *this), Get(frontRewardImage, *this)};
}

// An index outside the list draws no reward but still refreshes pins and buttons. Outfit parts go
// through ShowPart because their pictures must be loaded first; the other kinds are drawn
// directly.
void UnlockRewardUI::SetNewReward() {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(rewardList.size())) {
    SetPageButton();
    return;
  }
  IReward* reward = rewardList[static_cast<size_t>(pageIndex)];
  using RewardPicture::Kind;
  const Kind kind = RewardPicture::KindOf(reward);
  if (RewardPicture::IsOutfitPart(kind)) {
    ShowPart(reward);
  } else if (kind != Kind::None) {
    SetTitle(kind == Kind::Wall ? wallText : kind == Kind::Floor ? floorText : kind == Kind::Fence ? fenceText : furnitureText);
    RewardPicture::Show(reward, PictureTarget(), PictureLayout());
  }
  SetPageButton();
}

void UnlockRewardUI::ShowPart(IReward* reward) {
  using RewardPicture::Kind;
  const Kind kind = RewardPicture::KindOf(reward);
  if (!RewardPicture::IsOutfitPart(kind)) return;
  SetTitle(kind == Kind::Cloth ? clothText : kind == Kind::Face ? faceText : kind == Kind::Hair ? hairText : hatText);
  // SetRewardData loads quest parts only, so a part without that mark may first be recorded here.
  // Without this entry UnloadAssets would not release it.
  if (std::find(loadedParts_.begin(), loadedParts_.end(), reward) == loadedParts_.end()) loadedParts_.push_back(reward);
  zeve::Ref<UnlockRewardUI> self(this);
  // The page is remembered because loading may finish late: if the player has moved from page 2 to
  // page 3 by then, the callback drops the picture of page 2 instead of drawing it over page 3.
  // The Ref lets the same callback notice that the window is gone.
  const int page = pageIndex;
  auto* part = static_cast<EmployeeAnimationPartData*>(reward);
  part->LoadAssetReference(this, [self, reward, page](bool ok) {
    UnlockRewardUI* ui = self.get();
    if (!ui || !ok || ui->pageIndex != page) return;  // a failed load shows nothing more
    RewardPicture::Show(reward, ui->PictureTarget(), ui->PictureLayout());
  });
}
