/*
 * Collects the choices for a new café and starts it behind a screen transition. OpenPage activates
 * the page and builds it once; a location button's click comes back through SetCurrentLocation,
 * which moves the café behind the title. From there either ClosePage restores the earlier slot and
 * resets the location, or ClickStart settles the name, keeps the slot and passes on to
 * NewGameStart. slotBeforePick links the page with MainMenuUI: it is set there when an empty slot
 * is picked and returned to -1 here on either way out.
 */
#include "Scripts/UI/MainMenu/NewGamePageInMainMenu.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/RestaurantName/RestaurantNameUI.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/UI/MainMenu/LocationButtonNewGamePage.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/UI/Transition/TransitionUI.h"

ZEVE_REGISTER_COMPONENT(NewGamePageInMainMenu);

namespace {
std::string PositionText(const zeve::GameObject& go) {
  const zeve::Vector3 p = go.transform().position();
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

void NewGamePageInMainMenu::Start() { BuildOnce(); }

void NewGamePageInMainMenu::OnDestroy() {
  for (zeve::Subscription* s : {&startClicked_, &backClicked_, &focused_, &endEdited_, &toggled_}) s->Reset();
}

// The page's first showing: its controls bound, the location buttons, the first location
// chosen, the stored toggle.
void NewGamePageInMainMenu::BuildOnce() {
  // Both Start and OpenPage call this and either may come first; a second run would bind the
  // controls and choose the first location again.
  if (built_) return;
  built_ = true;
  if (CustomButton* b = startButton.Get(*this)) startClicked_ = b->onClick.Subscribe([this] { ClickStart(); });
  if (CustomButton* b = backButton.Get(*this))
    backClicked_ = b->onClick.Subscribe([this] {
      // The slot is restored before the slots page is shown, so that page is drawn with the right
      // current slot.
      ClosePage();
      if (MainMenuUI* menu = MainMenuUI::Instance) menu->OpenContinuePage();
    });
  if (zeve::InputField* field = nameInputField.Get(*this)) {
    const int limit = static_cast<int>(RestaurantNameManager::kMaxNameLength);
    // A smaller limit set on the field is kept. One that is zero, negative or above kMaxNameLength
    // becomes kMaxNameLength.
    if (field->characterLimit <= 0 || field->characterLimit > limit) field->characterLimit = limit;
    // Player input is off from focus until editing ends, so typing a name does not also work the
    // game's keys.
    focused_ = field->onFocus.Subscribe([this] { SetControlPlayerInput(false); });
    endEdited_ = field->onEndEdit.Subscribe([this](const std::string&) { SetControlPlayerInput(true); });
  }
  if (zeve::Toggle* toggle = skipTutorialToggle.Get(*this))
    toggled_ = toggle->onValueChanged.Subscribe([this](bool) { ToggleSkipTutorial(); });
  for (size_t i = 0; i < locationButtonList.size(); ++i)
    if (LocationButtonNewGamePage* button = locationButtonList[i].Get(*this))
      button->SetButton(this, i < locationList.size() ? locationList[i].get() : nullptr);
  // Chooses the first location as a click would, disabling its button too. It must follow the
  // SetButton loop, since ClickLocation takes its page and location from there.
  if (!locationButtonList.empty())
    if (LocationButtonNewGamePage* first = locationButtonList.front().Get(*this)) first->ClickLocation();
  SetTutorialAtStart();
}

void NewGamePageInMainMenu::OpenPage() {
  gameObject().SetActive(true);
  BuildOnce();
  // The first location's move wipes the screen, and a start pressed while it covers is ignored:
  // the page counts as ready once the screen shows again.
  const std::string ready = "[MainMenuUI]The new-game page is ready for slot " + std::to_string(Save::SaveSystem::Slot);
  if (TransitionUI* transition = TransitionUI::Instance; transition && transition->IsRunning())
    transition->onTransitionOutEnd.Add([ready] { zeve::Log::Info(ready); });
  else
    zeve::Log::Info(ready);
}

void NewGamePageInMainMenu::ClosePage() {
  // After a start slotBeforePick is -1, so closing then leaves the slot alone. Resetting it here
  // lets the next pick record its own earlier slot.
  if (slotBeforePick >= 0) {
    Save::SaveSystem::Slot = slotBeforePick;
    slotBeforePick = -1;
  }
  if (LocationManager* locations = LocationManager::Instance) locations->ResetCurrentLocation();
  gameObject().SetActive(false);
}

// A null location is remembered but not passed to LocationManager. Every button that resolves is
// enabled here, and the clicked one disables itself once this returns.
void NewGamePageInMainMenu::SetCurrentLocation(LocationDataSO* location) {
  currentLocation = location;
  if (LocationManager* locations = LocationManager::Instance; locations && location) locations->SetCurrentLocation(location);
  for (auto& ref : locationButtonList)
    if (LocationButtonNewGamePage* button = ref.Get(*this)) button->SetInteractButton(true);
}

void NewGamePageInMainMenu::SetTutorialAtStart() {
  // Skipping is the default: a café started with the tutorial waits for its pages, so an
  // untouched toggle must not leave a new player with a café that never opens.
  isSkipTutorial = true;
  if (isTutorialOffered) DeviceStoreWraper::LoadBool(kSkipTutorialKey, isSkipTutorial);
  if (zeve::Toggle* toggle = skipTutorialToggle.Get(*this)) {
    // Set without notifying, because the change handler would write the value straight back to the
    // store.
    toggle->SetIsOnWithoutNotify(isSkipTutorial);
    toggle->gameObject().SetActive(isTutorialOffered);
  }
  CloseUpToggleRow();
}

void NewGamePageInMainMenu::CloseUpToggleRow() {
  // The move is relative to the current positions, so a second run would shift the button and
  // shrink the paper again.
  if (isTutorialOffered || toggleRowClosed_) return;
  zeve::Toggle* toggle = skipTutorialToggle.Get(*this);
  zeve::InputField* field = nameInputField.Get(*this);
  CustomButton* start = startButton.Get(*this);
  if (!toggle || !field || !start) return;
  auto* toggleRect = toggle->gameObject().GetComponent<zeve::RectTransform>();
  auto* fieldRect = field->gameObject().GetComponent<zeve::RectTransform>();
  auto* startRect = start->gameObject().GetComponent<zeve::RectTransform>();
  if (!toggleRect || !fieldRect || !startRect) return;
  // The toggle's row: from the name field's row down to the toggle's.
  const float row = fieldRect->anchoredPosition().y - toggleRect->anchoredPosition().y;
  // A toggle level with or above the field leaves no gap to close. The flag stays unset, so a
  // later call measures again.
  if (row <= 0) return;
  toggleRowClosed_ = true;
  const zeve::Vector2 at = startRect->anchoredPosition();
  startRect->SetAnchoredPosition({at.x, at.y + row});
  // The paper is optional: without a parent or a "Paper" child only the button moves.
  zeve::GameObject* form = start->gameObject().parent();
  zeve::GameObject* paper = form ? form->FindChild("Paper") : nullptr;
  if (auto* paperRect = paper ? paper->GetComponent<zeve::RectTransform>() : nullptr) {
    const zeve::Vector2 size = paperRect->sizeDelta(), centre = paperRect->anchoredPosition();
    // Taking the row off the height and moving the centre up by half of it keeps the top edge in
    // place. For a centred pivot, height 400 at y 0 becomes 340 at y 30: the top stays at 200 and
    // the bottom rises from -200 to -140.
    paperRect->SetSizeDelta({size.x, size.y - row});
    paperRect->SetAnchoredPosition({centre.x, centre.y + row * 0.5f});
  }
}

void NewGamePageInMainMenu::ToggleSkipTutorial() {
  if (!isTutorialOffered) return;
  if (zeve::Toggle* toggle = skipTutorialToggle.Get(*this)) isSkipTutorial = toggle->isOn();
  DeviceStoreWraper::SaveBool(kSkipTutorialKey, isSkipTutorial);
  zeve::Log::Info(std::string("[NewGamePage]isSkipTutorial = ") + (isSkipTutorial ? "true" : "false"));
}

void NewGamePageInMainMenu::SetControlPlayerInput(bool value) {
  if (auto* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(value);
}

// A missing field, or text of nothing but spaces and tabs, gives the default name with `refused`
// false, and that name does not pass through CheckedName.
std::string NewGamePageInMainMenu::StartName(bool& refused) const {
  refused = false;
  zeve::InputField* field = const_cast<NewGamePageInMainMenu*>(this)->nameInputField.Get(*this);
  const std::string typed = field ? RestaurantNameUI::Filtered(field->text()) : std::string();
  if (typed.find_first_not_of(" \t") == std::string::npos) return defaultRestaurantName;
  return RestaurantNameManager::CheckedName(typed, ProfanityFilter::Instance, refused);
}

void NewGamePageInMainMenu::ClickStart() {
  // A second press while the screen covers would start the café twice.
  if (TransitionUI::Instance && TransitionUI::Instance->IsCovering()) return;
  zeve::Log::Info("ClickStart Before : " + PositionText(gameObject()));
  MainMenuUI* menu = MainMenuUI::Instance;
  if (menu) menu->HidePanel();
  bool refused = false;
  const std::string name = StartName(refused);
  // A refused name does not stop the start. The window opens if there is one, and the café goes on
  // with the name CheckedName returned.
  if (refused)
    if (ConfirmWindowUI* window = warningWindow.Get(*this)) {
      window->SetConfirmText(badWordWarningText.ToString());
      window->AddListenerToOnClickConfirmButton(nullptr);
      window->OpenWindow();
    }
  NewGameStart::BeforeCover(name);
  // The slot is the new café's from here: leaving the page no longer gives the old one back.
  slotBeforePick = -1;
  // Copied so that the callback, which may run later when the screen is covered, does not depend
  // on this page or on a toggle changed since.
  const bool skip = isSkipTutorial;
  if (!skip)
    if (BackgroundManager* background = BackgroundManager::Instance) background->SetInteracableExpandSign(false);
  auto covered = [skip] { skip ? NewGameStart::SkipTutorialStart() : NewGameStart::TutorialStart(); };
  // Without a transition the start runs at once, inside this call.
  if (TransitionUI* transition = TransitionUI::Instance)
    transition->StartTransition(covered);
  else
    covered();
  zeve::Log::Info("ClickStart After : " + PositionText(gameObject()));
}
