/*
 * Runs the tutorial from its first page to its last. OpenUI opens page 0 and gives it
 * CallTranslation as its close action; when the page closes, AfterCallTranslation hides it and
 * opens the next with the same action, until the last page leads to CloseUI. The change goes
 * through the translation component where there is one and happens directly where there is none.
 * currentPage ties these steps together, so what runs before and after it moves matters.
 */
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/Phone/Tutorial/UITutorialPage.h"
#include "Scripts/UI/Phone/Tutorial/UITutorialTranslation.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UITutorial);

UITutorialPage* UITutorial::Page(int index) {
  // Covers the -1 that currentPage holds before OpenUI, an index past the end and an empty slot in
  // the list; callers test for null.
  if (index < 0 || index >= static_cast<int>(pageList.size()) || pageList[index].empty()) return nullptr;
  return pageList[index].Get(*this);
}

UITutorialPage* UITutorial::CurrentPage() { return Page(currentPage); }

CelebrateTutorialAnimation* UITutorial::Celebrate() {
  return celebrateTutorial.empty() ? nullptr : celebrateTutorial.Get(*this);
}

void UITutorial::StartGameWithTutorial() {
  zeve::Log::Info("[UITutorial]StartGameWithTutorial");
  if (UIPhone* phone = UIPhone::Instance; phone && phone->isFullscreenMode) {
    phone->MinimizeUIPhone();
    SetTutorialFullscreenMode(true);
  }
  OpenUI();
}

void UITutorial::OpenUI() {
  if (pageList.empty()) {  // nothing would ever end it: the café is left free instead
    zeve::Log::Error("[UITutorial]The tutorial has no pages");
    return;
  }
  // IsCanCollectItem is cleared further down, after this page's open hooks have run, so a
  // SetCollect among them does not last.
  currentPage = 0;
  // The first page's open event runs before IsTutorial is set.
  if (UITutorialPage* first = CurrentPage()) first->OpenPage([this] { CallTranslation(); });
  CloseOldPageAndOpenCurrentPageContent();
  IsTutorial = true;
  IsCanCollectItem = false;
  running_ = true;
  OpenApp();
}

// May run inside the translation's own onAfterTranslation callback, when the last page is done.
// The flags are cleared before CloseApp, so whatever that sets off already sees the tutorial as
// over.
void UITutorial::CloseUI() {
  IsTutorial = false;
  running_ = false;
  if (UITutorialTranslation* t = translation.empty() ? nullptr : translation.Get(*this)) t->Cancel();
  CloseApp();
}

// Goes through the page's ClosePage instead of moving currentPage, so the strike, the close hooks
// and the page change all happen as usual. Does nothing if the page is hidden.
void UITutorial::ForceToNextPage() {
  if (UITutorialPage* page = CurrentPage()) page->ClosePage();
}

void UITutorial::SetCanInteract(bool canInteract) {
  if (ClickInteractManager* clicks = ClickInteractManager::Instance) clicks->SetCanInteract(canInteract);
}

void UITutorial::AddMoney(int moneyAmount) {
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->GetMoneyFormTutorial(moneyAmount);
}

void UITutorial::Place(zeve::RectTransform& panel, const zeve::RectTransform& reference) {
  // The marker stands beside the panel under the same parent: its anchors, pivot and place are the panel's new ones.
  panel.SetAnchors(reference.anchorMin(), reference.anchorMax());
  panel.SetPivot(reference.pivot());
  // Comes after the anchors and pivot, because an anchored position is measured from them.
  panel.SetAnchoredPosition(reference.anchoredPosition());
  panel.gameObject().transform().localScale = {1, 1, 1};
}

void UITutorial::SetTutorialLocation(zeve::RectTransform* refPos) {
  zeve::RectTransform* panel = panelRect.empty() ? nullptr : panelRect.Get(*this);
  if (panel && refPos) Place(*panel, *refPos);
}

void UITutorial::SetTutorialFullscreenMode(bool isFullscreen) {
  zeve::RectTransform* panel = panelRect.empty() ? nullptr : panelRect.Get(*this);
  if (!panel) return;
  // Records the docked place on the first call only. Without this test a second call in full
  // screen would record the full-screen place, and the panel could not go back.
  if (originalPanelPosition == zeve::Vector2{-1, -1} && originalPanelPivot == zeve::Vector2{-1, -1}) {
    originalPanelPosition = panel->anchoredPosition();
    originalPanelPivot = panel->pivot();
    originalAnchorMin = panel->anchorMin();
    originalAnchorMax = panel->anchorMax();
  }
  if (isFullscreen) {
    if (zeve::RectTransform* ref = fullscreenReferencePosition.empty() ? nullptr : fullscreenReferencePosition.Get(*this))
      Place(*panel, *ref);
    return;
  }
  panel->SetAnchors(originalAnchorMin, originalAnchorMax);
  panel->SetPivot(originalPanelPivot);
  panel->SetAnchoredPosition(originalPanelPosition);
}

// ---- the page change ----

void UITutorial::CallTranslation() {
  UITutorialTranslation* t = translation.empty() ? nullptr : translation.Get(*this);
  if (!t) {  // no effect: the change happens at once
    // The order matters: this moves currentPage on, and the next call then shows the picture that
    // belongs to the new index.
    AfterCallTranslation();
    CloseOldPageAndOpenCurrentPage();
    return;
  }
  // The listener is added anew at each page change. Without the clear, the second change would
  // call AfterCallTranslation twice and skip a page.
  t->onAfterTranslation.Clear();
  t->onAfterTranslation.Add([this] { AfterCallTranslation(); });
  t->Translation();
}

void UITutorial::AfterCallTranslation() {
  // Must come before currentPage moves, as it hides the page that just closed; that page counts as
  // open until then.
  if (UITutorialPage* page = CurrentPage()) page->gameObject().SetActive(false);
  // Tested before the increment, so currentPage never runs past the list: with three pages, index
  // 2 closes the overlay instead of becoming 3.
  if (IsLastPage()) {
    zeve::Log::Info("[UITutorial]The last page is done");
    CloseUI();
    return;
  }
  ++currentPage;
  zeve::Log::Info("[UITutorial]Page " + std::to_string(currentPage));
  if (UITutorialPage* next = CurrentPage()) next->OpenPage([this] { CallTranslation(); });
  if (CelebrateTutorialAnimation* c = Celebrate()) c->PlayCelebrate();
}

void UITutorial::CloseOldPageAndOpenCurrentPageContent() {
  // Empty slots and pages without a picture are passed over. The picture is resolved against the
  // page that holds it, not against this overlay.
  for (int i = 0; i < static_cast<int>(pageList.size()); ++i)
    if (UITutorialPage* page = Page(i))
      if (zeve::GameObject* picture = page->virtualPage.empty() ? nullptr : page->virtualPage.Get(*page))
        picture->SetActive(i == currentPage);
}

// By now currentPage is the new page, so with three pages the final celebration plays on arriving
// at index 2.
void UITutorial::CloseOldPageAndOpenCurrentPage() {
  CloseOldPageAndOpenCurrentPageContent();
  if (IsLastPage())
    if (CelebrateTutorialAnimation* c = Celebrate()) c->PlayCelebrateFinal();
}

// Without a phone, an overlay or a running tutorial the answer is true; IsCanCollectItem counts
// only while IsTutorial is set.
bool UITutorial::AllowsCollectByClick() {
  const UIPhone* phone = UIPhone::Instance;
  const UITutorial* tutorial = phone ? phone->tutorialUI() : nullptr;
  return !tutorial || !tutorial->IsTutorial || tutorial->IsCanCollectItem;
}

}  // namespace UI
