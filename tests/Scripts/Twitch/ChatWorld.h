#pragma once
// A streamer's chat in a tiny world: the dispatcher with its emote handler and a small command
// table, one connected chat source, a café of stand-in viewer customers and the device store in
// the world's data folder.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Scripts/Twitch/ChatSource.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/Twitch/TwitchEmoji.h"
#include "Scripts/Twitch/ViewerCafe.h"
#include "support/TestWorld.h"

namespace chattest {

class StandInCustomer : public ViewerCustomer {
 public:
  explicit StandInCustomer(ChatRecord r) : record(std::move(r)) {}
  const ChatRecord& chatMessageInfo() const override { return record; }
  void ShowUIWithDuration(const std::string& textBark, float duration, int fontSize) override {
    barks.push_back(textBark);
    barkDuration = duration;
    barkFontSize = fontSize;
  }
  bool TryToFindEmoji(const std::string& emojiName) const override { return emotes.contains(emojiName); }
  void SetTalkContextSprite(const std::string& emojiName) override { emote = emojiName; }
  void PlayEmojiAnimation(float duration) override {
    emoteDuration = duration;
    ++emotePlays;
  }

  ChatRecord record;
  std::set<std::string> emotes{"heart", "smile"};
  std::vector<std::string> barks;
  float barkDuration = 0;
  int barkFontSize = 0;
  std::string emote;
  float emoteDuration = 0;
  int emotePlays = 0;
};

class StandInCafe : public ViewerCafe {
 public:
  std::vector<ViewerCustomer*> GetActiveCustomers() override {
    std::vector<ViewerCustomer*> out;
    for (auto& c : inside) out.push_back(c.get());
    return out;
  }
  // A customer carrying the record comes in (a viewer from the queue, or any record).
  StandInCustomer& Enter(ChatRecord record) {
    inside.push_back(std::make_unique<StandInCustomer>(std::move(record)));
    return *inside.back();
  }
  // The customer leaves the café first, then its viewer may rejoin.
  void Leave(StandInCustomer& customer, TwitchCommand& command) {
    ChatRecord record = customer.record;
    std::erase_if(inside, [&](const auto& c) { return c.get() == &customer; });
    command.RejoinLeavingViewer(record);
  }
  std::vector<std::unique_ptr<StandInCustomer>> inside;
};

struct ChatWorld : zeve::test::TestWorld {
  ChatWorld() {
    DataFolder();
    source.SetConnected(true);
    ViewerCafe::Register(&cafe);
    zeve::GameObject& go = Create("Twitch");
    command = &go.AddComponent<TwitchCommand>();
    go.AddComponent<TwitchEmoji>();
    command->commandTable = {{"join", {"SpawnCustomerWithTwitch"}}, {"char", {"SetCharacter"}},
                             {"order", {"SetOrder"}},          {"review", {"SetReview"}},
                             {"emote", {"SetEmoji"}},          {"noop", {}}};
    command->BindCommands();
  }
  ~ChatWorld() { ViewerCafe::Unregister(&cafe); }

  ChatRecord Line(const std::string& user, const std::string& text) {
    auto record = std::make_shared<ChatMessageLab>();
    record->username = user;
    record->message = text;
    lastDelivered = source.Deliver(record);
    return record;
  }
  std::vector<std::string> QueuedNames() const {
    std::vector<std::string> names;
    for (const ChatRecord& r : command->queueForTwitch) names.push_back(r->username);
    return names;
  }

  ChatSource source{"test relay"};
  StandInCafe cafe;
  TwitchCommand* command = nullptr;
  bool lastDelivered = false;
};

}  // namespace chattest
