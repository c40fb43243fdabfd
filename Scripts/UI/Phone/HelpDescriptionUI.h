#pragma once
// A help pop-up: a paged window of help pages with its own open button. It pops in to scale 2
// (0.2 s) with only the first page shown and a "1/3" counter when there is more than one page,
// and pops out (0.2 s); opening again waits until it has fully closed.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

class CustomButton;

class HelpDescriptionUI : public zeve::Behaviour {
 public:
  static constexpr float kOpenScale = 2;

  zeve::SceneRef<CustomButton> openButton, closeButton, backButton, nextButton;
  zeve::SceneRef<zeve::RectTransform> panel;
  zeve::SceneRef<zeve::GameObject> black;  // full-screen dark backdrop
  zeve::SceneRef<zeve::GameObject> pageNumberPanel;
  zeve::SceneRef<zeve::Text> pageNumberText;
  std::vector<zeve::SceneRef<zeve::GameObject>> pageList;
  zeve::Vector2 hoverOffset;
  zeve::LocalizedString tutorialString;  // the open button's hover label
  ZEVE_FIELDS(openButton, closeButton, backButton, nextButton, panel, black, pageNumberPanel, pageNumberText, pageList,
              hoverOffset, tutorialString)

  zeve::Action<> onOpen;  // the window has finished opening
  int pageIndex = 0;
  bool isOpen = false;  // until the close has finished

  void Awake() override;

  void ClickOpen();
  void ClickClose();
  void ClickBackPage();
  void ClickNextPage();
  void HoldTypeButton(const std::string& text, zeve::RectTransform* holdTargetTransform);
  void ExitHoldTypeButton();
  std::string CounterText() const;

 private:
  void ShowPage(int index);
  void SetCounter();
  zeve::TweenHandle tween_;
  bool bound_ = false;
};
