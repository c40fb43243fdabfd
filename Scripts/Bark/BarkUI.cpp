/*
 * Shows a chat line on a panel for a set time. Both ShowUIWithDuration overloads strip the command
 * and log the line, and one also filters it, before Display cuts it, fills the label and starts
 * the Showing coroutine. display_ holds the handle of the running coroutine and is 0 when there is
 * none, which tells Display and CloseUI whether there is one to stop.
 */
#include "Scripts/Bark/BarkUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/Twitch/TwitchCommand.h"

ZEVE_REGISTER_COMPONENT(BarkUI);

void BarkUI::Start() { SetPanel(false); }

std::string BarkUI::StripSpeakCommand(std::string line) {
  if (line.empty() || line[0] != '!') return line;
  static const std::string kSpeak = "!speak ";
  // Removes every occurrence, so "!speak !speak hi" becomes "hi". The search resumes at the same
  // index because the rest of the text has moved up to it.
  for (size_t at = line.find(kSpeak); at != std::string::npos; at = line.find(kSpeak, at)) line.erase(at, kSpeak.size());
  return line;
}

std::string_view BarkUI::CutToCodePoints(std::string_view line, int limit) {
  int count = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte starts a code point. With
    // limit 2, "aéb" is cut before the b, at byte 3, and the two bytes of é stay together.
    const bool lead = (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    if (lead && count++ == limit) return line.substr(0, i);
  }
  return line;
}

void BarkUI::SetPanel(bool shown) {
  if (zeve::GameObject* p = panel.Get(*this)) p->SetActive(shown);
}

bool BarkUI::IsShown() {
  zeve::GameObject* p = panel.Get(*this);
  return p && p->activeSelf();
}

void BarkUI::UpdateText() {
  if (zeve::TextRenderer* label = text.Get(*this)) label->text = lastKey;
}

void BarkUI::ShowUIWithDuration(std::string line, float duration, int fontSize, std::function<void()> onEnd) {
  line = StripSpeakCommand(std::move(line));
  zeve::Log::Info(line);
  // The streamer's chat settings hold the switch; without them viewers' lines are filtered.
  const bool filtering = !TwitchCommand::Instance || TwitchCommand::Instance->GetIsUsingProfanityFilter();
  // A rejected line returns before Display, so its onEnd is not called.
  if (filtering && ProfanityFilter::Instance && ProfanityFilter::Instance->ContainsProfanity(line)) return;
  Display(std::move(line), duration, fontSize * fontSizeScale, std::move(onEnd));
}

void BarkUI::ShowUIWithDuration(std::string line, float duration, std::function<void()> onEnd) {
  line = StripSpeakCommand(std::move(line));
  zeve::Log::Info(line);
  zeve::TextRenderer* label = text.Get(*this);
  Display(std::move(line), duration, label ? label->fontSize : 0, std::move(onEnd));
}

zeve::Routine BarkUI::Showing(BarkUI* bark, float duration, std::function<void()> onEnd) {
  if (zeve::ClipPlayer* a = bark->animator.Get(*bark)) a->Play(bark->show);
  co_await zeve::WaitForSeconds{duration};
  if (zeve::ClipPlayer* a = bark->animator.Get(*bark)) a->Play(bark->hide);
  bark->display_ = 0;  // over: a line or a close from onEnd must not stop this very routine
  if (onEnd) onEnd();
  // If onEnd showed another line, display_ is set again and the panel must stay open for it.
  if (!bark->display_) bark->SetPanel(false);
}

void BarkUI::Display(std::string line, float duration, float fontSize, std::function<void()> onEnd) {
  SetPanel(true);
  lastKey = std::string(CutToCodePoints(line, maxLength));
  if (zeve::TextRenderer* label = text.Get(*this)) label->fontSize = fontSize;
  UpdateText();
  if (display_) StopCoroutine(display_);
  display_ = StartCoroutine(Showing(this, duration, std::move(onEnd)));
}

void BarkUI::CloseUI() {
  if (display_) {
    const zeve::RoutineHandle running = std::exchange(display_, 0);
    StopCoroutine(running);
  }
  SetPanel(false);
}
