#pragma once
// One viewer's chat line and, once the viewer has joined, their standing request. A chat source
// makes a new record per line; the record a join queues is the very object that later rides on
// the viewer's customer and that the rejoin puts back, so it is shared (shared_ptr), never copied
// while it waits.
#include <memory>
#include <string>
#include <string_view>

class CharacterDataSO;
class MenuData;

// Every member has a default, so designated initialisers may name only some of them.
struct ChatMessageLab {
  std::string username{};  // as the source delivers it; the key of every lookup
  std::string message{};
  bool isSubscriber = false;
  std::string userID{};
  std::string platform{};  // "twitch_account" for lines the game's own Twitch clients read
  int rejoinCount = 0;   // visits left under count-limited rejoin
  std::string characterName{};  // asked-for look, lower-cased; empty or unknown: random
  std::string menuName{};       // asked-for dish, lower-cased; empty or unknown: the seat's draw
  CharacterDataSO* characterData = nullptr;  // the look given when the customer entered
  MenuData* menuData = nullptr;              // the dish given when the group formed
  std::string reviewPart{};  // review text waiting to be recorded
  int rating = 0;          // 1..5 waiting to be recorded; 0: no review pending
  std::string timeStamp{};   // local time of the review command, "yyyy-MM-dd HH:mm:ss"

  // Reads a relay frame: one JSON object whose keys name the fields above in any case. Only
  // what a chat line says is taken (name, text, subscriber flag, user id, platform and the asked
  // look and dish); the visit's own state (rejoin count, pending review, looks and dishes given)
  // is never taken from outside. Keys of another type than their field's are skipped, with one
  // warning for the frame naming the fields (unless `quiet`). False, with `error` set, when the
  // text is not a JSON object or nests too deep. Neither says any of the frame's own text.
  static bool FromRelayJson(std::string_view text, ChatMessageLab& out, std::string& error, bool quiet = false);
};

using ChatRecord = std::shared_ptr<ChatMessageLab>;
