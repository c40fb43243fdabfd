/*
 * Joins the name input field to the café's name manager. Start binds two events: focus switches
 * the player's controls off, and the end of editing switches them back on and commits the text.
 * The commit strips control characters, has the manager check the name, opens a warning if it was
 * refused, then hands the result to both the field and the manager.
 */
#include "Scripts/RestaurantName/RestaurantNameUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/Text/ProfanityFilter.h"

ZEVE_REGISTER_COMPONENT(RestaurantNameUI);

void RestaurantNameUI::Start() {
  zeve::InputField* field = nameInputField.Get(*this);
  if (!field) return;
  const int limit = static_cast<int>(RestaurantNameManager::kMaxNameLength);
  // A limit of zero or less counts as none. With 24 as the cap, 0 and 40 become 24, while a
  // tighter 12 stays.
  if (field->characterLimit <= 0 || field->characterLimit > limit) field->characterLimit = limit;
  focused_ = field->onFocus.Subscribe([this] { SetControlPlayerInput(false); });
  endEdited_ = field->onEndEdit.Subscribe([this](const std::string&) {
    SetControlPlayerInput(true);
    SaveRestaurantName();
  });
}

// Both callbacks capture this, so they must not outlive the object.
void RestaurantNameUI::OnDestroy() {
  focused_.Reset();
  endEdited_.Reset();
}

std::string RestaurantNameUI::Filtered(const std::string& input) {
  std::string out;
  out.reserve(input.size());
  for (char c : input) {
    // Where char is signed, UTF-8 bytes from 0x80 up would compare as negative and be dropped
    // without this cast.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b != 0x7F) out += c;
  }
  return out;
}

void RestaurantNameUI::SetRestaurantName(const std::string& value) {
  if (zeve::InputField* field = nameInputField.Get(*this)) field->SetTextWithoutNotify(value);
}

void RestaurantNameUI::EditRestaurantName() {
  zeve::InputField* field = nameInputField.Get(*this);
  if (field && field->text().empty()) field->SetTextWithoutNotify(RestaurantNameManager::kDefaultName);
}

void RestaurantNameUI::SaveRestaurantName() {
  zeve::InputField* field = nameInputField.Get(*this);
  if (!field) return;
  bool refused = false;
  const std::string name =
      RestaurantNameManager::CheckedName(Filtered(field->text()), ProfanityFilter::Instance, refused);
  if (refused)
    if (ConfirmWindowUI* window = warningWindow.Get(*this)) {
      if (zeve::Text* text = window->confirmText.Get(*window)) text->SetTerm(badWordWarningText.mTerm);
      window->OpenWindow();
    }
  // Replaces what was typed, so a refused or shortened entry does not stay on screen.
  field->SetTextWithoutNotify(name);
  if (RestaurantNameManager* manager = RestaurantNameManager::Instance) manager->SetRestaurantName(name);
}

void RestaurantNameUI::SetControlPlayerInput(bool value) {
  if (Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance)
    input->SetControlPlayerInput(value);
}
