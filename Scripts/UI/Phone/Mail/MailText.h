#pragma once
// Friend mail texts: comma-separated fields whose first field names the kind.
//
//   gift        <ingredient asset>,<amount>,<message>
//   part-timer  FL,<body>,<face>,<hair>,<cloth>,<hat>,<hair colour>,<cloth colour>,<hat colour>,
//               <eye colour>,<task amount>,<name>,<message>
//   visit       VR,<stars>,<money>
//   emote       EM,<emote type>,<message>
//
// Mails come from other players, so nothing in them is trusted. A field may carry a comma or a
// backslash written as "\," and "\\"; any other backslash stands for itself, so mails written
// before the escape existed read as they always did. Numbers are decimal 32-bit integers with
// nothing around them. Parse never throws: a mail it cannot vouch for comes back with ok false
// and a reason the window can log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Character/Employee/EmployeeData.h"

namespace MailText {

enum class MailType { Gift = 0, FreeLance = 1, VisitReward = 2, Emote = 3 };

// The kind by the first field alone, exactly and case-sensitively; anything else is a gift.
MailType TypeOf(std::string_view firstField);

// Fields at every unescaped comma, escapes undone. An empty text is one empty field.
std::vector<std::string> Split(std::string_view text);
// A field written so Split gives it back whole.
std::string Escape(std::string_view field);
std::string Join(const std::vector<std::string>& fields);

// A decimal 32-bit integer ("-12"); false for anything else (spaces, "+3", "0x1", overflow).
bool ParseInt(std::string_view text, int& out);

// What a mail may carry; the pop-up fills it from the game's catalogue.
struct Limits {
  std::function<bool(const std::string&)> isIngredient;          // a known raw ingredient's asset name
  std::function<bool(const EmployeeData&)> isLookInRange;        // every look index names a catalogue entry
  int maxGiftAmount = 100;  // the most a sender can put in one gift
  int maxVisitStars = 5;    // what one visit's mail gives
  int maxVisitMoney = 0;
  int emoteCount = 3;       // emote types 0 .. emoteCount-1 have pictures
};

struct Mail {
  bool ok = false;
  std::string error;  // why it was refused
  MailType type = MailType::Gift;
  // gift
  std::string ingredient;
  int amount = 0;
  // part-timer (the look, task amount and name)
  EmployeeData employee;
  // visit reward, each 0 .. its cap (negative amounts give nothing)
  int stars = 0;
  int money = 0;
  // emote
  int emoteType = 0;
  std::string message;  // the sender's words (gift, part-timer, emote)
};

Mail Parse(std::string_view text, const Limits& limits);

}  // namespace MailText
