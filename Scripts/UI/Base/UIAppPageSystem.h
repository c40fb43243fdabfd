#pragma once
// A long list of data items shown page by page through a fixed row of item buttons, with
// arrows, a "page / pages" text and a description panel for the item under the pointer or the
// item last clicked.
//
//   UIAppPageSystem<TButton, TData>  the app: subclasses fill currentDataList in ModifySort
//   UIAppPageSystemButton<TData>     an item button (TButton derives from it)
//   BaseUIDesciption<TData>          the description panel
// Items are borrowed pointers owned by the subclass's data (assets), valid while the list shows.
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace UI {

template <class TData>
class BaseUIDesciption : public zeve::Behaviour {
 public:
  TData* currentData = nullptr;
  TData* clickedData = nullptr;  // pinned by a click

  virtual void SetDataToDisplay(TData* dataToDisplay) = 0;
  virtual void SetMenuDataByClick(TData* data) {
    clickedData = data;
    SetDataToDisplay(data);
  }
  virtual void SetMenuDataByClick() {
    if (clickedData) SetDataToDisplay(clickedData);
  }
  virtual bool IsHaveClickMenuData() { return clickedData != nullptr; }
  void CloseDescription() {
    clickedData = nullptr;
    Show(false);
  }
  void Show(bool shown) { gameObject().SetActive(shown); }
};

template <class TData>
class UIAppPageSystemButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  TData* currentData = nullptr;
  const zeve::Sprite* selectBackground = nullptr;    // the disabled look with data
  const zeve::Sprite* unselectBackground = nullptr;  // the disabled look without
  zeve::SceneRef<BaseUIDesciption<TData>> description;
  bool isPointerEnter = false;
  ZEVE_FIELDS(customButton, selectBackground, unselectBackground, description)

  CustomButton* Button() { return customButton.Get(*this); }

  virtual void ResetToNull() {
    currentData = nullptr;
    SetDisabledSprite(unselectBackground);
  }
  virtual void SetDataButton(TData* data) {
    currentData = data;
    SetDisabledSprite(selectBackground);
  }
  virtual void SetDataButton() {}
  virtual bool IsDataNotAvailable() = 0;
  virtual void OpenDescription() {
    isPointerEnter = true;
    if (IsDataNotAvailable()) return;
    if (BaseUIDesciption<TData>* d = description.Get(*this)) {
      d->currentData = currentData;
      d->SetDataToDisplay(currentData);
      d->Show(true);
    }
  }
  virtual void CloseDescription() {
    isPointerEnter = false;
    BaseUIDesciption<TData>* d = description.Get(*this);
    if (!d) return;
    if (d->IsHaveClickMenuData())
      d->SetMenuDataByClick();
    else
      d->Show(false);
  }
  virtual void ClickOpenDescription() {
    if (IsDataNotAvailable()) return;
    if (BaseUIDesciption<TData>* d = description.Get(*this)) {
      d->SetMenuDataByClick(currentData);
      d->Show(true);
    }
  }
  virtual void ModifyImageUpdateIcon() {}
  void UpdateImageIcon() {
    if (currentData) {
      ModifyImageUpdateIcon();
      if (isPointerEnter) OpenDescription();
      return;
    }
    if (!isPointerEnter) return;
    CloseDescription();
    isPointerEnter = true;  // the pointer is still over the button
  }

  void Start() override {
    if (CustomButton* b = Button()) {
      b->onPointerEnter.Add([this] { OpenDescription(); });
      b->onPointerExit.Add([this] { CloseDescription(); });
      b->onClick.Add([this] { ClickOpenDescription(); });
    }
  }

 private:
  void SetDisabledSprite(const zeve::Sprite* s) {
    if (CustomButton* b = Button()) b->spriteState.disabledSprite = s;
  }
};

template <class TButton, class TData>
class UIAppPageSystem : public UIApp {
 public:
  std::vector<zeve::SceneRef<TButton>> buttonList;  // its length is the page size
  zeve::SceneRef<zeve::GameObject> rArrow, lArrow, maxRArrow, maxLArrow;
  zeve::SceneRef<zeve::Text> pageText;
  int currentPage = 0;
  int allPageCount = 1;
  std::vector<TData*> currentDataList;
  ZEVE_FIELDS_WITH_BASE(UIApp, buttonList, rArrow, lArrow, maxRArrow, maxLArrow, pageText)

  void OpenUI() override { currentPage = 0; }
  void CloseUI() override {}

  virtual void UpdateItem() {
    currentDataList.clear();
    ModifySort();
    SetPage();
  }
  virtual void ModifySort() = 0;
  virtual void SetArrow() {
    if (zeve::Text* t = pageText.Get(*this)) t->SetText(std::to_string(currentPage + 1) + " / " + std::to_string(allPageCount));
    const bool more = currentPage + 1 != allPageCount;
    const bool back = currentPage != 0;
    Show(rArrow, more);
    Show(maxRArrow, more);
    Show(lArrow, back);
    Show(maxLArrow, back);
  }
  virtual void SetPage() {
    CountPages();
    RefreshButtons(true);
    SetArrow();
  }
  virtual bool IsInteractable(TButton*) { return true; }
  // Redraws the buttons after a click, with the page count recounted from the list as it is.
  virtual void SetButtonAfterClick() {
    CountPages();
    RefreshButtons(false);
    SetArrow();
  }

  void SortingItem() {
    currentPage = 0;
    UpdateItem();
  }
  void NextPage() {
    if (currentPage + 1 >= allPageCount) return;
    ++currentPage;
    SetPage();
  }
  void PrePage() {
    if (currentPage <= 0) return;
    --currentPage;
    SetPage();
  }
  void MaxNextPage() {
    if (currentPage + 1 >= allPageCount) return;
    currentPage = allPageCount - 1;
    SetPage();
  }
  void MaxPrePage() {
    if (currentPage <= 0) return;
    currentPage = 0;
    SetPage();
  }

 private:
  // The page count for the list as it is, with the current page kept inside it (a shrunken list
  // moves back to its last page).
  void CountPages() {
    const int n = static_cast<int>(currentDataList.size());
    const int b = static_cast<int>(buttonList.size());
    // No buttons show nothing: one empty page rather than a division by zero.
    allPageCount = (n == 0 || b == 0) ? 1 : (n + b - 1) / b;
    currentPage = std::clamp(currentPage, 0, allPageCount - 1);
  }
  void Show(zeve::SceneRef<zeve::GameObject>& ref, bool shown) {
    if (ref.empty()) return;
    if (zeve::GameObject* go = ref.Get(*this)) go->SetActive(shown);
  }
  // Fills each button from the current page; `rebind` hands the item over, else redraws it.
  void RefreshButtons(bool rebind) {
    const size_t pageSize = buttonList.size();
    for (size_t i = 0; i < pageSize; ++i) {
      TButton* button = buttonList[i].Get(*this);
      if (!button) continue;
      const size_t index = static_cast<size_t>(currentPage) * pageSize + i;
      CustomButton* custom = button->Button();
      if (index < currentDataList.size()) {
        if (rebind)
          button->SetDataButton(currentDataList[index]);
        else
          button->SetDataButton();
        if (custom) custom->SetInteractable(IsInteractable(button));
      } else {
        button->ResetToNull();
        if (custom) custom->SetInteractable(false);
      }
    }
  }
};

}  // namespace UI
