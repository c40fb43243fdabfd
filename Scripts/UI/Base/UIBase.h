#pragma once
// The page bases of the phone. UIBase: a page with a root panel. UIApp: a whole app on the
// phone, which loads its own pictures when opened, fades in over the phone's fade time, marks
// its slot "new" and may hold one follow-up action for after a rescan-and-close.
// UITabDataBase: a tab page inside an app; UITabAndButton pairs one with its button.
//
// An app's OpenUI calls OpenApp first, then fills its content; its CloseUI calls CloseApp.
// UnloadAssets may run twice for one opening (a close during the load), so it must be safe to
// repeat.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"

namespace zeve {
class CanvasGroup;
}
class CustomButton;
class HelpDescriptionUI;

namespace UI {

class UIBase : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> panel;  // the page's root, shown while it is open
  ZEVE_FIELDS(panel)

  virtual void OpenUI() = 0;
  virtual void CloseUI() = 0;
  // True when the panel is hidden, itself or through a parent (no panel counts as closed).
  bool IsClose();

 protected:
  zeve::GameObject* Panel() { return panel.Get(*this); }
  void ShowPanel(bool shown);
};

class UIApp : public UIBase {
 public:
  zeve::SceneRef<zeve::CanvasGroup> canvasGroup;  // fades the app in
  zeve::LocalizedString uiName;                   // the name on its phone slot
  const zeve::Sprite* uiSprite = nullptr;         // the icon of its phone slot
  zeve::LocalizedString confirmText;              // its yes/no question
  zeve::SceneRef<HelpDescriptionUI> helpDescriptionUI;  // its own help pop-up; may be empty
  zeve::Action<> onOpenUIEvent, onCloseUIEvent;
  bool isNotification = false;  // the slot shows a "new" mark
  bool isCloseUI = false;       // last asked to close by the phone's close button (not back)
  zeve::Action<> onCloseAfterNavixScan;  // at most one follow-up, run after a rescan-and-close
  bool isClosing = false;                // from CloseApp until the next OpenApp

  ZEVE_FIELDS_WITH_BASE(UIBase, canvasGroup, uiName, uiSprite, confirmText, helpDescriptionUI, isNotification)

  virtual void SetIsNotification() {}
  // True while a close it started has not finished (a building app's rescan); the phone starts no
  // second close then.
  virtual bool IsCloseUnderWay() const { return false; }
  virtual void UnloadAssets() {}
  // Loads what only this app shows and reports success; the base has nothing to load.
  virtual void LoadAssets(std::function<void(bool)> onLoadComplete);

  // Alpha 0, then the load; when it completes the panel shows, onOpenUIEvent is raised and the
  // fade starts, unless the app was closed meanwhile (then only UnloadAssets). Only the latest
  // opening's completion counts, so an app opened twice during one load opens once.
  void OpenApp();
  // Closes its help pop-up, hides the panel, raises onCloseUIEvent and releases the assets.
  void CloseApp();
  // Keeps only `action` as the follow-up.
  void AddActionToCloseAfterNavixScan(std::function<void()> action);
  void ClearActionToCloseAfterNavixScan() { onCloseAfterNavixScan.Clear(); }
  // Runs the follow-up, then forgets it (an app that closes after a rescan calls it at the end).
  void RunActionToCloseAfterNavixScan();

  // The fade's seconds: the host's (the phone's fadeTime), 0.25 without a host.
  static float FadeTime();

 private:
  void FinishOpen(std::uint64_t generation, bool success);
  std::uint64_t openGeneration_ = 0;
  zeve::TweenHandle fade_;
};

class UITabDataBase : public UIBase {
 public:
  zeve::LocalizedString uiName;  // the tab's title
  ZEVE_FIELDS_WITH_BASE(UIBase, uiName)
  void OpenUI() override { ShowPanel(true); }
  void CloseUI() override { ShowPanel(false); }
  virtual void CreateUI() = 0;
};

// A tab page and the button that selects it (designer data only).
template <class T>
struct UITabAndButton {
  zeve::SceneRef<T> uiTabDataBase;
  zeve::SceneRef<CustomButton> customButton;
};

// A template on the JSON type, so that only units that read one need the whole JSON library.
template <class BasicJsonType, class T>
void from_json(const BasicJsonType& j, UITabAndButton<T>& t) {
  if (auto it = j.find("uiTabDataBase"); it != j.end()) from_json(*it, t.uiTabDataBase);
  if (auto it = j.find("customButton"); it != j.end()) from_json(*it, t.customButton);
}

}  // namespace UI
