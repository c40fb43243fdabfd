#include "Scripts/UI/Phone/MenageMenu/MenuSortingButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/MenageMenu/ManageMenuUI.h"

ZEVE_REGISTER_COMPONENT(MenuSortingButton);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void MenuSortingButton::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(button, *this)) b->onClick.Add([this] { Press(); });
}

void MenuSortingButton::Press() {
  if (ManageMenuUI* app = Get(manageMenuUI, *this)) app->ResetSorting();
  ChangeSortingImage(true);
}

void MenuSortingButton::ShowArrow() {
  if (zeve::Image* arrow = Get(arrowImage, *this)) {
    arrow->SetSprite(sortingUp ? arrowSoringUp : arrowSoringDown);
    arrow->gameObject().SetActive(true);
  }
  if (zeve::Image* look = Get(sortingImage, *this)) look->SetSprite(selectedSoring);
}

void MenuSortingButton::ChangeSortingImage(bool clicked) {
  if (clicked) {
    sortingUp = !sortingUp;
    ShowArrow();
    isClicked = true;
    // The list is rebuilt rather than the shown order re-sorted, so dishes equal under this
    // criterion keep the catalogue's order whatever was pressed before.
    if (ManageMenuUI* app = Get(manageMenuUI, *this)) app->UpdateItem();
    return;
  }
  // An active criterion keeps its direction, so the next press reverses it.
  if (!isClicked) sortingUp = true;
  if (zeve::Image* look = Get(sortingImage, *this)) look->SetSprite(deselectedSoring);
  if (zeve::Image* arrow = Get(arrowImage, *this)) arrow->gameObject().SetActive(false);
  isClicked = false;
}

void MenuSortingButton::ChangeArrowImage(bool isUp) {
  sortingUp = isUp;
  ShowArrow();
  if (ManageMenuUI* app = Get(manageMenuUI, *this)) {
    if (isClicked)
      app->UpdateItem();
    else
      app->SortingItemBy(Type(), sortingUp, true);
  }
}
