/*
 * Drives one shared panel through several layouts. A window method resets all parts, fills and
 * activates the ones it needs, hangs the caller's callbacks on the buttons and ends with
 * ShowPanel, which scales the panel up. The mail methods first send their text through Read, which
 * parses it into mail_ or puts up the information window instead, and then take their contents
 * from mail_. Apart from that refusal notice, the buttons run only the caller's callbacks, so
 * closing through CloseWindowPanel is left to the caller.
 */
#include "Scripts/UI/Phone/CustomPopUpWindowUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/PopupMotion.h"

ZEVE_REGISTER_COMPONENT(CustomPopUpWindowUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetControlKeys(bool on) {
  if (auto* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(on);
}
}  // namespace

void CustomPopUpWindowUI::Awake() {
  if (zeve::InputField* field = Get(inputField, *this)) {
    // Typing a name must not move the camera or open the phone.
    field->onFocus.Add([] { SetControlKeys(false); });
    field->onEndEdit.Add([](const std::string&) { SetControlKeys(true); });
  }
}

void CustomPopUpWindowUI::OnDestroy() { ReleasePortrait(); }

void CustomPopUpWindowUI::ReleasePortrait() {
  // Only what was loaded for this window; another owner lets its own pictures go. The portrait is
  // the one held since the load: on the way out the reference may no longer resolve.
  if (EmployeeImageUI* portrait = portraitLoaded_.get()) portrait->ReleaseImage(this);
  // Both a reset and the destruction come here; forgetting the portrait makes a second call do
  // nothing.
  portraitLoaded_.reset();
}

// With show false the text is written but its object is left as it was, so a hidden label stays
// hidden.
void CustomPopUpWindowUI::SetText(zeve::SceneRef<zeve::Text>& ref, const std::string& value, bool show) {
  if (zeve::Text* t = Get(ref, *this)) {
    t->SetText(value);
    if (show) t->gameObject().SetActive(true);
  }
}

void CustomPopUpWindowUI::Show(zeve::SceneRef<zeve::GameObject>& ref, bool shown) {
  if (zeve::GameObject* go = Get(ref, *this)) go->SetActive(shown);
}

// The callback is added to those already there. This relies on ResetWindowPanel having cleared the
// button, or an earlier window's action would run as well.
void CustomPopUpWindowUI::ShowButton(zeve::SceneRef<CustomButton>& ref, bool shown, std::function<void()> onClick) {
  CustomButton* b = Get(ref, *this);
  if (!b) return;
  b->gameObject().SetActive(shown);
  if (onClick) b->onClick.Add(std::move(onClick));
}

// The cast is needed because Get takes a non-const reference. The panel stays active while it
// shrinks, so this remains true until HidePanel runs at the end of the closing animation.
bool CustomPopUpWindowUI::IsShown() const {
  auto* self = const_cast<CustomPopUpWindowUI*>(this);
  zeve::GameObject* p = Get(self->panel, *this);
  return p && p->activeSelf();
}

void CustomPopUpWindowUI::ResetWindowPanel() {
  if (zeve::InputField* field = Get(inputField, *this)) {
    // Emptied without notifying, so listeners to text changes do not take the reset for typing.
    field->SetTextWithoutNotify("");
    field->gameObject().SetActive(false);
  }
  // A warning may have left the error frame in place.
  if (zeve::Image* frame = Get(background, *this)) frame->SetSprite(originalWindowSprite);
  for (auto* ref : {&confirmButton, &cancelButton, &doneButton, &collectButton, &collectEmployeeButton})
    if (CustomButton* b = Get(*ref, *this)) {
      b->onClick.Clear();
      b->gameObject().SetActive(false);
    }
  for (auto* ref : {&warningText, &infoText, &itemAmountText, &windowTitle, &employeeNameText, &employeeWindowTitle})
    if (zeve::Text* t = Get(*ref, *this)) t->gameObject().SetActive(false);
  if (zeve::Image* icon = Get(itemIcon, *this)) icon->gameObject().SetActive(false);
  for (auto* ref : {&itemBox, &employeeBackground, &visitRewardPanel, &starBox, &moneyBox}) Show(*ref, false);
  ReleasePortrait();
}

void CustomPopUpWindowUI::ShowPanel() {
  zeve::GameObject* p = Get(panel, *this);
  Show(backgorundPanel, true);
  if (!p) return;
  PopupMotion::SetScale(*p, 0);
  p->SetActive(true);
  // A closing animation may still be running. Left alive, its completion would hide the panel and
  // reset the window that has just been filled.
  tween_.Kill();
  tween_ = PopupMotion::ScaleTo(*p, 1, upDownTime, zeve::kDefaultEase);
  Show(bigBackground, true);
}

void CustomPopUpWindowUI::CloseWindowPanel() {
  zeve::GameObject* p = Get(panel, *this);
  tween_.Kill();
  // With no panel there is no animation to wait for, so hiding and resetting happen at once.
  if (!p) {
    HidePanel();
    ResetWindowPanel();
    return;
  }
  // The reset waits for the end of the animation, so the contents stay visible while the panel
  // shrinks.
  tween_ = PopupMotion::ScaleTo(*p, 0, upDownTime, zeve::kDefaultEase, [this] {
    HidePanel();
    ResetWindowPanel();
  });
}

void CustomPopUpWindowUI::HidePanel() {
  Show(backgorundPanel, false);
  Show(panel, false);
}

void CustomPopUpWindowUI::ShowInputFieldWindow(const std::string& title, const std::string& warning,
                                               std::function<void(const std::string&)> onConfirm,
                                               std::function<void(const std::string&)> onCancel) {
  ResetWindowPanel();
  SetText(windowTitle, title, true);
  // Written but kept hidden; the caller reveals it with ShowWarningText, for instance after
  // turning down what was typed.
  SetText(warningText, warning, false);
  if (zeve::InputField* field = Get(inputField, *this)) field->gameObject().SetActive(true);
  // Reads the field when a button is clicked, not when the window opens, so both callbacks get the
  // text as it stands then, or an empty string if there is no field.
  auto typed = [this] {
    zeve::InputField* field = Get(inputField, *this);
    return field ? field->text() : std::string();
  };
  ShowButton(confirmButton, true, [typed, onConfirm] {
    if (onConfirm) onConfirm(typed());
  });
  ShowButton(cancelButton, true, [typed, onCancel] {
    if (onCancel) onCancel(typed());
  });
  ShowPanel();
}

void CustomPopUpWindowUI::SetWarningText(const std::string& text) { SetText(warningText, text, false); }

void CustomPopUpWindowUI::ShowWarningText() {
  if (zeve::Text* t = Get(warningText, *this)) t->gameObject().SetActive(true);
}

void CustomPopUpWindowUI::ShowInfomationWindow(const std::string& title, const std::string& infomation,
                                               std::function<void(const std::string&)> onDone, bool isWarning) {
  ResetWindowPanel();
  SetText(windowTitle, title, true);
  SetText(infoText, infomation, true);
  // isWarning changes nothing but the frame.
  if (zeve::Image* frame = Get(background, *this)) frame->SetSprite(isWarning ? errorWindowSprite : originalWindowSprite);
  ShowButton(doneButton, true, [onDone] {
    if (onDone) onDone("Done");
  });
  ShowPanel();
}

void CustomPopUpWindowUI::ShowConfirmationWindow(const std::string& title, const std::string& infomation,
                                                 const std::string& visitName, const std::string& id,
                                                 std::function<void(const std::string&, const std::string&)> onConfirm,
                                                 std::function<void(const std::string&)> onCancel) {
  ResetWindowPanel();
  SetText(windowTitle, title, true);
  SetText(infoText, infomation, true);
  // Name and id are captured by value, because the caller's strings may be gone by the time the
  // button is clicked.
  ShowButton(confirmButton, true, [visitName, id, onConfirm] {
    if (onConfirm) onConfirm(visitName, id);
  });
  ShowButton(cancelButton, true, [onCancel] {
    if (onCancel) onCancel("");
  });
  ShowPanel();
}

// The two checks look up their manager when they are called, not when the limits are built. If the
// inventory, the employee manager or the catalogue is absent they answer false, so nothing passes
// unchecked.
MailText::Limits CustomPopUpWindowUI::GameLimits() const {
  MailText::Limits limits;
  limits.isIngredient = [](const std::string& name) {
    InventoryManager* inventory = InventoryManager::Instance;
    return inventory && inventory->GetIngredientDataBySOName(name) != nullptr;
  };
  limits.isLookInRange = [](const EmployeeData& look) {
    EmployeeManager* employees = EmployeeManager::Instance;
    const auto* catalogue = employees ? employees->employeeAppearanceSo.get() : nullptr;
    return catalogue && catalogue->IsLookInRange(look);
  };
  // One emote per icon: a list of 6 gives an emoteCount of 6. An empty list keeps the default of
  // Limits.
  if (!emoteIconList.empty()) limits.emoteCount = static_cast<int>(emoteIconList.size());
  return limits;
}

// Has to run before the caller resets and fills the window. On refusal it has already put up the
// information window, so the caller must return at once; a reset after that would wipe the notice.
// mail_ is overwritten either way, so after a refusal lastMail() no longer returns the previous
// mail.
bool CustomPopUpWindowUI::Read(const std::string& mailText, MailText::MailType expected) {
  mail_ = MailText::Parse(mailText, GameLimits());
  // A mail that parses well is still refused in the wrong window: a gift passed to the emote
  // method, say, would otherwise be read for fields that belong to another kind.
  if (mail_.ok && mail_.type != expected) {
    mail_.ok = false;
    mail_.error = "the mail is of another kind than its window";
  }
  if (mail_.ok) return true;
  zeve::Log::Warning("[CustomPopUpWindowUI]A friend's mail was not shown: " + mail_.error);
  ShowInfomationWindow(unreadableMailTitle.ToString(), unreadableMailText.ToString(),
                       [this](const std::string&) { CloseWindowPanel(); }, true);
  return false;
}

bool CustomPopUpWindowUI::ShowReceiveItemWindow(const std::string& title, const std::string& mailText,
                                                std::function<void()> onCollect) {
  if (!Read(mailText, MailText::MailType::Gift)) return false;
  ResetWindowPanel();
  SetText(windowTitle, title, true);
  Show(itemBox, true);
  if (zeve::Image* icon = Get(itemIcon, *this)) {
    InventoryManager* inventory = InventoryManager::Instance;
    IngredientData* ingredient = inventory ? inventory->GetIngredientDataBySOName(mail_.ingredient) : nullptr;
    // If the ingredient is not found, the icon is given a null sprite, which replaces the picture
    // of an earlier gift.
    icon->SetSprite(ingredient ? ingredient->ingredientSprite : nullptr);
    icon->gameObject().SetActive(true);
  }
  SetText(itemAmountText, std::to_string(mail_.amount), true);
  ShowButton(collectButton, true, std::move(onCollect));
  ShowPanel();
  return true;
}

bool CustomPopUpWindowUI::ShowReceiveEmployeeWindow(const std::string& title, const std::string& mailText,
                                                    std::function<void()> onCollect, zeve::Object* objectUseItem) {
  if (!Read(mailText, MailText::MailType::FreeLance)) return false;
  ResetWindowPanel();
  SetText(employeeWindowTitle, title, true);
  if (EmployeeImageUI* portrait = Get(employeeImageUI, *this)) {
    portrait->SetEmployeeImage(mail_.employee, objectUseItem ? objectUseItem : this);
    // Remembered only when this window is the owner of the load, so that ReleasePortrait leaves
    // alone pictures loaded for objectUseItem.
    if (!objectUseItem) portraitLoaded_ = portrait;
  }
  SetText(employeeNameText, mail_.employee.employeeName, true);
  ShowButton(collectEmployeeButton, true, std::move(onCollect));
  ShowPanel();
  // Must follow ShowPanel, which has just switched bigBackground on; this layout uses
  // employeeBackground in its place.
  Show(bigBackground, false);
  Show(employeeBackground, true);
  return true;
}

bool CustomPopUpWindowUI::ShowReceiveVisitRewardWindow(const std::string& title, const std::string& mailText,
                                                       std::function<void()> onCollect) {
  if (!Read(mailText, MailText::MailType::VisitReward)) return false;
  ResetWindowPanel();
  Show(visitRewardPanel, true);
  SetText(windowTitle, title, true);
  ShowButton(collectButton, true, std::move(onCollect));
  // A box appears only for an amount above 0: 3 stars and 0 money show the star box alone. The
  // reset hides the boxes but not starText or moneyText, so the numbers are only written, not
  // activated.
  Show(starBox, mail_.stars > 0);
  if (mail_.stars > 0) SetText(starText, std::to_string(mail_.stars), false);
  Show(moneyBox, mail_.money > 0);
  if (mail_.money > 0) SetText(moneyText, std::to_string(mail_.money), false);
  ShowPanel();
  return true;
}

bool CustomPopUpWindowUI::ShowEmoteWindow(const std::string& title, const std::string& mailText, std::function<void()> onCollect) {
  if (!Read(mailText, MailText::MailType::Emote)) return false;
  ResetWindowPanel();
  // Read has filled mail_ by now, so the callback can take the emote from lastMail(). ShowPanel is
  // not called, so the panel is not opened here.
  if (onCollect) onCollect();
  SetText(windowTitle, title, false);
  if (CustomButton* b = Get(collectButton, *this)) b->onClick.Clear();
  return true;
}
