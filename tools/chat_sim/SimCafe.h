#pragma once
// The café as chat_sim plays it: a few seats that queued viewers take as soon as they are free,
// each viewer customer with its name tag, the look and dish the viewer asked for when the
// catalogue has them (else a drawn one), and what its bubble shows now.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/Twitch/ViewerCafe.h"

class SimCustomer : public ViewerCustomer {
 public:
  explicit SimCustomer(ChatRecord r) : record(std::move(r)) {}
  const ChatRecord& chatMessageInfo() const override { return record; }
  void ShowUIWithDuration(const std::string& textBark, float duration, int fontSize) override;
  bool TryToFindEmoji(const std::string& emojiName) const override;
  void SetTalkContextSprite(const std::string& emojiName) override { bubble = "emote " + emojiName; }
  void PlayEmojiAnimation(float duration) override;

  ChatRecord record;
  std::string nameTag, look, dish;
  std::string bubble;  // empty: nothing shown
};

class SimCafe : public ViewerCafe {
 public:
  explicit SimCafe(int seats) : seats_(seats) {}
  std::vector<ViewerCustomer*> GetActiveCustomers() override;

  // Lets queued viewers in while seats are free, as a forming group takes them.
  void LetIn(TwitchCommand& command);
  // The viewer's customer (exact name) leaves the café and may rejoin; false when not inside.
  bool Leave(const std::string& username, TwitchCommand& command);
  // The queue and every customer inside, one line each.
  std::string Describe(const TwitchCommand& command) const;

 private:
  int seats_;
  std::vector<std::unique_ptr<SimCustomer>> inside_;
};
