#pragma once
// The online features' shared window: a text-input window, an information window, a yes/no
// window for a friend's café, and the windows that show what a friend's mail holds (a gift, a
// part-timer, a visit reward) with a Collect button. Every Show… first resets it, so one kind
// shows at a time; it pops in over upDownTime and CloseWindowPanel pops it out and resets it.
//
// Mails come from other players: a mail this window cannot vouch for (see MailText) is not
// shown; the information window says it could not be read and the reason goes to the log.
// Callers bind the message they hold into their own callbacks.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Phone/Mail/MailText.h"

class CustomButton;
class EmployeeImageUI;

class CustomPopUpWindowUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> panel, backgorundPanel, bigBackground;
  float upDownTime = 0.25f;
  zeve::SceneRef<zeve::Image> background;
  const zeve::Sprite* originalWindowSprite = nullptr;
  const zeve::Sprite* errorWindowSprite = nullptr;
  zeve::SceneRef<zeve::Text> windowTitle;
  zeve::SceneRef<zeve::InputField> inputField;
  zeve::SceneRef<CustomButton> confirmButton, cancelButton, doneButton, collectButton, collectEmployeeButton;
  zeve::SceneRef<zeve::Text> warningText, infoText;
  zeve::SceneRef<zeve::GameObject> itemBox;
  zeve::SceneRef<zeve::Image> itemIcon;
  zeve::SceneRef<zeve::Text> itemAmountText;
  zeve::SceneRef<zeve::GameObject> employeeBackground;
  zeve::SceneRef<EmployeeImageUI> employeeImageUI;
  zeve::SceneRef<zeve::Text> employeeNameText, employeeWindowTitle;
  zeve::SceneRef<zeve::GameObject> visitRewardPanel, starBox, moneyBox;
  zeve::SceneRef<zeve::Text> starText, moneyText;
  std::vector<const zeve::Sprite*> emoteIconList;  // one per emote type
  zeve::LocalizedString unreadableMailTitle, unreadableMailText;

  ZEVE_FIELDS_2((panel, backgorundPanel, bigBackground, upDownTime, background, originalWindowSprite, errorWindowSprite, windowTitle, inputField, confirmButton, cancelButton, doneButton, collectButton, collectEmployeeButton, warningText, infoText),
                (itemBox, itemIcon, itemAmountText, employeeBackground, employeeImageUI, employeeNameText, employeeWindowTitle, visitRewardPanel, starBox, moneyBox, starText, moneyText, emoteIconList, unreadableMailTitle, unreadableMailText))

  void Awake() override;
  void OnDestroy() override;

  void ShowInputFieldWindow(const std::string& title, const std::string& warning, std::function<void(const std::string&)> onConfirm,
                            std::function<void(const std::string&)> onCancel);
  void SetWarningText(const std::string& text);
  void ShowWarningText();
  void ShowInfomationWindow(const std::string& title, const std::string& infomation, std::function<void(const std::string&)> onDone,
                            bool isWarning);
  void ShowConfirmationWindow(const std::string& title, const std::string& infomation, const std::string& visitName,
                              const std::string& id, std::function<void(const std::string&, const std::string&)> onConfirm,
                              std::function<void(const std::string&)> onCancel);
  // The mail windows; false (the information window shown instead) for a mail that is refused.
  bool ShowReceiveItemWindow(const std::string& title, const std::string& mailText, std::function<void()> onCollect);
  // The portrait's pictures load for objectUseItem, which lets them go; null loads them for this
  // window, which lets them go when it is reset.
  bool ShowReceiveEmployeeWindow(const std::string& title, const std::string& mailText, std::function<void()> onCollect,
                                 zeve::Object* objectUseItem = nullptr);
  bool ShowReceiveVisitRewardWindow(const std::string& title, const std::string& mailText, std::function<void()> onCollect);
  // Shows no window: calls onCollect at once (the mail app plays the emote).
  bool ShowEmoteWindow(const std::string& title, const std::string& mailText, std::function<void()> onCollect);
  void CloseWindowPanel();
  void HidePanel();
  void ResetWindowPanel();

  // What a mail may carry in this game: its ingredients, its look catalogue, its emotes.
  MailText::Limits GameLimits() const;
  bool IsShown() const;
  const MailText::Mail& lastMail() const { return mail_; }

 private:
  void ShowPanel();
  bool Read(const std::string& mailText, MailText::MailType expected);
  void SetText(zeve::SceneRef<zeve::Text>& ref, const std::string& value, bool show);
  void Show(zeve::SceneRef<zeve::GameObject>& ref, bool shown);
  void ReleasePortrait();
  void ShowButton(zeve::SceneRef<CustomButton>& ref, bool shown, std::function<void()> onClick = {});
  zeve::TweenHandle tween_;
  MailText::Mail mail_;
  zeve::Ref<EmployeeImageUI> portraitLoaded_;  // showing pictures loaded for this window
};
