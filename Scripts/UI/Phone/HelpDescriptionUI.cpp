/*
 * Runs a paged help window. ClickOpen resets to the first page, shows the panel at scale 0 and
 * tweens it up; ClickClose tweens it down, and the end of that tween hides the panel and clears
 * isOpen. The page buttons move pageIndex and redraw counter, arrows and page together, and
 * hovering over the open button is passed to UIPhone.
 */
#include "Scripts/UI/Phone/HelpDescriptionUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/PopupMotion.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(HelpDescriptionUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
template <class T>
void Show(zeve::SceneRef<T>& ref, const zeve::Component& owner, bool shown) {
  if (T* t = Get(ref, owner)) t->gameObject().SetActive(shown);
}
// For this exact type the compiler prefers the non-template overload, which calls SetActive
// directly instead of going through gameObject().
void Show(zeve::SceneRef<zeve::GameObject>& ref, const zeve::Component& owner, bool shown) {
  if (zeve::GameObject* go = Get(ref, owner)) go->SetActive(shown);
}
}  // namespace

void HelpDescriptionUI::Awake() {
  // Guards against binding twice, which would make one press of Next skip a page.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(openButton, *this)) {
    b->onClick.Add([this] { ClickOpen(); });
    // The label text is read when the pointer enters, not when the handler is bound.
    b->onPointerEnter.Add([this, b] { HoldTypeButton(tutorialString.ToString(), &b->rectTransform()); });
    b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
  if (CustomButton* b = Get(closeButton, *this)) b->onClick.Add([this] { ClickClose(); });
  if (CustomButton* b = Get(backButton, *this)) b->onClick.Add([this] { ClickBackPage(); });
  if (CustomButton* b = Get(nextButton, *this)) b->onClick.Add([this] { ClickNextPage(); });
}

// An index outside the list hides the pages that are there.
void HelpDescriptionUI::ShowPage(int index) {
  for (size_t i = 0; i < pageList.size(); ++i) Show(pageList[i], *this, static_cast<int>(i) == index);
}

// pageIndex counts from 0, so index 0 of three pages reads "1/3".
std::string HelpDescriptionUI::CounterText() const {
  return std::to_string(pageIndex + 1) + "/" + std::to_string(pageList.size());
}

void HelpDescriptionUI::SetCounter() {
  if (zeve::Text* t = Get(pageNumberText, *this)) t->SetText(CounterText());
}

void HelpDescriptionUI::ClickOpen() {
  if (isOpen) return;
  zeve::RectTransform* p = Get(panel, *this);
  // Tested before isOpen is set, so a window without a panel does not get stuck as open.
  if (!p) return;
  isOpen = true;
  pageIndex = 0;
  ShowPage(0);
  if (pageList.size() > 1) {
    SetCounter();
    Show(backButton, *this, false);
    Show(nextButton, *this, true);
    Show(pageNumberPanel, *this, true);
  } else {
    Show(pageNumberPanel, *this, false);
    Show(backButton, *this, false);
    Show(nextButton, *this, false);
  }
  // Scaled to 0 before it is activated, so the panel is not seen at its old size first.
  PopupMotion::SetScale(p->gameObject(), 0);
  p->gameObject().SetActive(true);
  Show(black, *this, true);
  PopupMotion::Centre(*p);
  tween_.Kill();
  tween_ = PopupMotion::ScaleTo(p->gameObject(), kOpenScale, PopupMotion::kPopSeconds, zeve::Ease::InCubic,
                                [this] { onOpen.Invoke(); });
}

void HelpDescriptionUI::ClickClose() {
  if (!isOpen) return;
  zeve::RectTransform* p = Get(panel, *this);
  if (!p) return;
  // Closing may start while the opening tween runs; it is killed so that two tweens do not drive
  // the scale at once.
  tween_.Kill();
  tween_ = PopupMotion::ScaleTo(p->gameObject(), 0, PopupMotion::kPopSeconds, zeve::Ease::OutCirc, [this, p] {
    p->gameObject().SetActive(false);
    Show(black, *this, false);
    isOpen = false;
  });
}

void HelpDescriptionUI::ClickNextPage() {
  const int count = static_cast<int>(pageList.size());
  if (pageIndex + 1 >= count) return;  // the button is hidden there; a stray press changes nothing
  ++pageIndex;
  SetCounter();
  // With three pages, moving from index 1 to 2 makes 2 < 2 false, so Next hides on the last page.
  Show(nextButton, *this, pageIndex < count - 1);
  Show(backButton, *this, true);
  ShowPage(pageIndex);
}

void HelpDescriptionUI::ClickBackPage() {
  if (pageIndex <= 0) return;
  --pageIndex;
  SetCounter();
  // Coming back to index 0 hides Back, and Next is shown because a later page now exists.
  Show(backButton, *this, pageIndex > 0);
  Show(nextButton, *this, true);
  ShowPage(pageIndex);
}

void HelpDescriptionUI::HoldTypeButton(const std::string& text, zeve::RectTransform* holdTargetTransform) {
  if (UIPhone* phone = UIPhone::Instance) phone->HoldTypeButton(text, holdTargetTransform, hoverOffset);
}

void HelpDescriptionUI::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}
