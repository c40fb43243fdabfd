/*
 * Fills one location button and passes its click on to the new-game page. SetButton has to run
 * first, because it stores the page and location that ClickLocation uses.
 */
#include "Scripts/UI/MainMenu/LocationButtonNewGamePage.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/MainMenu/NewGamePageInMainMenu.h"

ZEVE_REGISTER_COMPONENT(LocationButtonNewGamePage);

namespace {
constexpr size_t kSummer = 2;
}

void LocationButtonNewGamePage::OnDestroy() {
  clicked_.Reset();
}

void LocationButtonNewGamePage::SetButton(NewGamePageInMainMenu* page, LocationDataSO* location) {
  newGamePage = page;
  locationData = location;
  // A repeated SetButton keeps the first subscription. The handler reads the page and location at
  // the click, so it still uses the newest ones.
  if (CustomButton* b = customButton.Get(*this); b && !clicked_) clicked_ = b->onClick.Subscribe([this] { ClickLocation(); });
  const BackgroundSprite* backdrop =
      location && location->dayBackgrounds.size() > kSummer ? &location->dayBackgrounds[kSummer] : nullptr;
  if (zeve::Image* front = frontLocationImage.Get(*this)) front->SetSprite(backdrop ? backdrop->frontSprite : nullptr);
  if (zeve::Image* rear = rearLocationImage.Get(*this)) rear->SetSprite(backdrop ? backdrop->rearSprite : nullptr);
  if (zeve::Text* name = nameText.Get(*this); name && location) name->SetTerm(location->locationTerm.mTerm);
}

void LocationButtonNewGamePage::ClickLocation() {
  // The page makes its listed buttons clickable again in SetCurrentLocation, so this one is
  // disabled after that call; the other way round the chosen button would stay clickable.
  if (NewGamePageInMainMenu* page = newGamePage.get()) page->SetCurrentLocation(locationData);
  SetInteractButton(false);
}

void LocationButtonNewGamePage::SetInteractButton(bool value) {
  if (CustomButton* b = customButton.Get(*this)) b->SetInteractable(value);
}
