#pragma once
// BarkUI: the speech panel over a customer, showing a chat line for a while. Lines come from
// stream viewers, so they are outside input: drawn as plain text (the world text has no markup)
// and cut to maxLength code points, never inside a character. A line the profanity filter
// rejects changes nothing (an earlier line keeps showing until its own time is up). A new line
// replaces the shown one and restarts the wait; CloseUI hides the panel and stops the running
// display, so an old line's timer never hides a later line of the same (pooled) customer.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/TextRenderer.h"

class BarkUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::TextRenderer> text;
  zeve::SceneRef<zeve::GameObject> panel;
  zeve::SceneRef<zeve::ClipPlayer> animator;
  const zeve::Clip* show = nullptr;  // the panel's "Show" and "Hide" animations
  const zeve::Clip* hide = nullptr;
  int maxLength = 120;              // code points of a line that are shown
  float fontSizeScale = 0.0025f;    // world letter height per font size point
  ZEVE_FIELDS(text, panel, animator, show, hide, maxLength, fontSizeScale)
  std::string lastKey;

  void Start() override;

  void ShowUIWithDuration(std::string line, float duration, int fontSize, std::function<void()> onEnd);
  // The same without the profanity check, in the label's current size.
  void ShowUIWithDuration(std::string line, float duration, std::function<void()> onEnd);
  void UpdateText();
  void CloseUI();
  bool IsShown();

  // "!speak " taken out of a line that starts with "!".
  static std::string StripSpeakCommand(std::string line);
  // At most `limit` code points of a UTF-8 text, cut before a lead byte.
  static std::string_view CutToCodePoints(std::string_view line, int limit);

 private:
  void Display(std::string line, float duration, float fontSize, std::function<void()> onEnd);
  void SetPanel(bool shown);
  static zeve::Routine Showing(BarkUI* bark, float duration, std::function<void()> onEnd);
  zeve::RoutineHandle display_ = 0;
};
