#pragma once
// What the chat needs of the café's customers: the customers now inside, in the order they came
// in, and what a viewer's line does to the one that carries the viewer (a speech bark, an emote
// in its bubble). The customers register the café when they wake; with none registered the café
// is empty, so speech, emotes and café checks find no one.
#include <string>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Scripts/Twitch/ChatMessageLab.h"

class ViewerCustomer {
 public:
  virtual ~ViewerCustomer() = default;
  // The viewer record the customer carries; null for a customer no viewer sent.
  virtual const ChatRecord& chatMessageInfo() const = 0;
  // The speech bark over the customer: shows text for duration seconds at that font size.
  virtual void ShowUIWithDuration(const std::string& textBark, float duration, int fontSize) = 0;
  // The talk bubble: whether it has a picture of that emote (exact name), shows one, and
  // (re)starts its timed display.
  virtual bool TryToFindEmoji(const std::string& emojiName) const = 0;
  virtual void SetTalkContextSprite(const std::string& emojiName) = 0;
  virtual void PlayEmojiAnimation(float duration) = 0;
};

class ViewerCafe {
 public:
  virtual ~ViewerCafe() = default;
  virtual std::vector<ViewerCustomer*> GetActiveCustomers() = 0;

  // The registered café, or null. Register from the owner's Awake and Unregister from its
  // OnDestroy; unregistering a café that was replaced leaves the newer one in place.
  static ViewerCafe* Current() { return current_; }
  static void Register(ViewerCafe* cafe) { current_ = cafe; }
  static void Unregister(ViewerCafe* cafe) {
    if (current_ == cafe) current_ = nullptr;
  }

  // The first customer inside whose viewer name equals `username`: exactly, ignoring case, or
  // ignoring case and white space at the ends (see ChatText).
  static ViewerCustomer* FindExact(const std::string& username);
  static ViewerCustomer* FindIgnoringCase(const std::string& username);
  static ViewerCustomer* FindReviewer(const std::string& username);

 private:
  static inline ViewerCafe*& current_ = zeve::EngineState::Value<ViewerCafe, ViewerCafe*>();
};
