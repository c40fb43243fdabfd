/*
 * Plays a small café against the chat commands, with text in place of pictures. LetIn moves
 * records from the command's queue onto free seats and settles each one's dish and look, Leave
 * takes a customer out and offers the record for a rejoin, and Describe prints the state of both
 * sides. The café owns its customers, and what a bubble shows is kept as one string.
 */
#include "SimCafe.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/Random.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Text/Unicode.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Twitch/ChatText.h"

namespace {

// The emotes every customer's bubble has pictures of.
constexpr const char* kEmotes[] = {"heart", "happy", "sad", "angry", "love", "laugh", "sleepy", "wow"};

// Rounds to a whole number: 4.6 gives "5".
std::string Fixed(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// Only the catalogue's names are lowered, so characterName must already be in lower case to match.
// The English name and the command names both count.
CharacterDataSO* LookNamed(const std::string& characterName) {
  if (characterName.empty()) return nullptr;
  for (CharacterDataSO* look : zeve::AssetDatabase::All<CharacterDataSO>()) {
    if (zeve::Unicode::ToLower(look->customerName.English()) == characterName) return look;
    for (const std::string& name : look->commandName)
      if (zeve::Unicode::ToLower(name) == characterName) return look;
  }
  return nullptr;
}

// Both names are simplified before they are compared, so spellings that simplify alike match. A
// name with nothing left finds no dish.
MenuData* DishNamed(const std::string& menuName) {
  const std::string wanted = MenuManager::SimplifyName(menuName);
  if (wanted.empty()) return nullptr;
  for (MenuData* dish : zeve::AssetDatabase::All<MenuData>())
    if (MenuManager::SimplifyName(dish->menuName.English()) == wanted) return dish;
  return nullptr;
}

// Null when no asset of the type is loaded; LetIn then describes the choice as "none".
template <class T>
T* Drawn() {
  const std::vector<T*> all = zeve::AssetDatabase::All<T>();
  return all.empty() ? nullptr : all[static_cast<size_t>(zeve::Random::Range(0, static_cast<int>(all.size())))];
}

}  // namespace

void SimCustomer::ShowUIWithDuration(const std::string& textBark, float duration, int fontSize) {
  bubble = "says \"" + textBark + "\" (" + Fixed(duration) + " s, size " + std::to_string(fontSize) + ")";
}

// An exact match, so "Heart" is not found.
bool SimCustomer::TryToFindEmoji(const std::string& emojiName) const {
  return std::find(std::begin(kEmotes), std::end(kEmotes), emojiName) != std::end(kEmotes);
}

// Adds to what the bubble shows, so the emote must be set first: "emote heart" becomes "emote
// heart (5 s)".
void SimCustomer::PlayEmojiAnimation(float duration) { bubble += " (" + Fixed(duration) + " s)"; }

// The pointers stay valid only until that customer leaves.
std::vector<ViewerCustomer*> SimCafe::GetActiveCustomers() {
  std::vector<ViewerCustomer*> out;
  for (auto& c : inside_) out.push_back(c.get());
  return out;
}

void SimCafe::LetIn(TwitchCommand& command) {
  // Stops at a full café or an empty queue, whichever comes first.
  while (static_cast<int>(inside_.size()) < seats_ && !command.queueForTwitch.empty()) {
    ChatRecord record = command.DequeueStream();
    // An empty record takes no seat, and the next in the queue is tried.
    if (!record) continue;
    auto customer = std::make_unique<SimCustomer>(record);
    customer->nameTag = ChatText::NameTag(record->username);
    MenuData* asked = DishNamed(record->menuName);
    record->menuData = asked ? asked : Drawn<MenuData>();
    CharacterDataSO* look = LookNamed(record->characterName);
    record->characterData = look ? look : Drawn<CharacterDataSO>();
    // The mark tells a drawn dish from one the viewer asked for; a name the catalogue lacks counts
    // as drawn.
    customer->dish = record->menuData ? record->menuData->name() + (asked ? "" : " (drawn)") : "none";
    customer->look = record->characterData ? record->characterData->name() + (look ? "" : " (random)") : "none";
    // With a rating of 0 the bubble stays empty.
    if (record->rating > 0)
      customer->bubble = "reviews " + std::to_string(record->rating) + " stars \"" + record->reviewPart + "\"";
    inside_.push_back(std::move(customer));
  }
}

bool SimCafe::Leave(const std::string& username, TwitchCommand& command) {
  auto found = std::find_if(inside_.begin(), inside_.end(), [&](const auto& c) { return c->record->username == username; });
  if (found == inside_.end()) return false;
  // Copied before the erase, which destroys the customer holding it.
  ChatRecord record = (*found)->record;
  inside_.erase(found);  // out of the café before the rejoin looks at who is inside
  command.RejoinLeavingViewer(record);
  return true;
}

std::string SimCafe::Describe(const TwitchCommand& command) const {
  std::string out = "  queue (" + std::to_string(command.queueForTwitch.size()) + "):";
  for (const ChatRecord& r : command.queueForTwitch) out += " " + r->username;
  out += "\n  café (" + std::to_string(inside_.size()) + "/" + std::to_string(seats_) + "):\n";
  for (const auto& c : inside_)
    out += "    [" + c->nameTag + "] look " + c->look + ", dish " + c->dish +
           (c->bubble.empty() ? "" : ", bubble: " + c->bubble) + "\n";
  return out;
}
