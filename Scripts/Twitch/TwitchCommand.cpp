/*
 * Turns chat lines into actions on a queue of viewers who wait to become cafe customers.
 * ReceiveChat cleans a record, shows a plain line over its viewer's customer, and runs a prefixed
 * one through the command table built in Awake. Handlers write into the shared ChatRecord, so what
 * a joining line sets travels with that record into the queue, out through DequeueStream and back
 * through RejoinLeavingViewer. Joins, kicks and dequeues end in UpdateQueue, which may empty the
 * queue and then tells the listeners. The settings are read in Awake and compared with their
 * stored values every frame.
 */
#include "Scripts/Twitch/TwitchCommand.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <variant>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Text/UnicodePattern.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/Twitch/ChatSource.h"
#include "Scripts/Twitch/ChatText.h"
#include "Scripts/Twitch/TwitchEmoji.h"
#include "Scripts/Twitch/TwitchLogin.h"
#include "Scripts/Twitch/ViewerCafe.h"

ZEVE_REGISTER_COMPONENT(TwitchCommand);

namespace {

using Setting = std::variant<std::string TwitchCommand::*, bool TwitchCommand::*, int TwitchCommand::*>;
struct SavedSetting {
  const char* key;
  Setting field;
};
// A row's index is also its index in stored_. Changing a key leaves the value saved under the old
// one unread.
const SavedSetting kSavedSettings[] = {
    {"TwitchChannel", &TwitchCommand::twitchChannel},
    {"TwitchSub", &TwitchCommand::isTwitchSub},
    {"StreamLabSub", &TwitchCommand::isStreamLabSub},
    {"StreamElementSub", &TwitchCommand::isStreamElementSub},
    {"AutoRejoin", &TwitchCommand::autoRejoin},
    {"SlotCount", &TwitchCommand::slotCount},
    {"RejoinTimes", &TwitchCommand::rejoinTimes},
    {"RejoinForever", &TwitchCommand::rejoinForever},
    {"isTwitchExtensionAutoConnect", &TwitchCommand::isTwitchExtensionAutoConnect},
    {"isTwitchAutoConnect", &TwitchCommand::isTwitchAutoConnect},
    {"isStreamlabAutoConnect", &TwitchCommand::isStreamlabAutoConnect},
    {"isStreamElementAutoConnect", &TwitchCommand::isStreamElementAutoConnect},
    {"isStreamerBotAutoConnect", &TwitchCommand::isStreamerBotAutoConnect},
};

// One command: "!" then a word of any script, then, after white space, everything up to the
// next "!" as its argument.
const zeve::UnicodePattern& CommandPattern() {
  static const zeve::UnicodePattern pattern(R"(!(\w+)(?:\s+([^!]+))?)");
  return pattern;
}

std::string NowStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// A whole number as C#'s int parsing reads one: optional sign, white space around, 32 bits.
bool ParseWholeNumber(std::string_view text, int& value) {
  const std::string trimmed = ChatText::Trim(text);
  std::string_view digits = trimmed;
  // from_chars reads a minus but no plus, so the plus is taken off here; without the second test
  // "+-5" would pass as -5.
  if (digits.starts_with('+')) {
    digits.remove_prefix(1);
    if (digits.starts_with('-')) return false;
  }
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Both tests are needed: the error catches "99999999999", too large for 32 bits, and the end
  // catches "4/5", where reading stops after the 4.
  return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

void TwitchCommand::Awake() {
  Singleton<TwitchCommand>::Awake();
  queueForTwitch.clear();
  Load();
  BindCommands();
}

// Runs every frame, so changing a field is enough to get it saved; Save writes just the values
// that differ from stored_.
void TwitchCommand::LateUpdate() { Save(); }

void TwitchCommand::OnApplicationQuit() { Save(); }

// --- the command table ---

CommandHandler TwitchCommand::HandlerNamed(const std::string& name) {
  using Member = void (TwitchCommand::*)(const ChatRecord&, const std::string&, bool);
  static const std::pair<const char*, Member> kOwn[] = {
      {"SpawnCustomerWithTwitch", &TwitchCommand::SpawnCustomerWithTwitch},
      {"SpawnCustomerWithTwitchAutoForEver", &TwitchCommand::SpawnCustomerWithTwitchAutoForEver},
      {"SetCharacter", &TwitchCommand::SetCharacter},
      {"SetOrder", &TwitchCommand::SetOrder},
      {"SetReview", &TwitchCommand::SetReview},
  };
  // Named, not bound: a structured binding cannot be captured under every compiler.
  for (const auto& entry : kOwn)
    if (name == entry.first) {
      const Member member = entry.second;
      return [this, member](const ChatRecord& r, const std::string& c, bool j) { (this->*member)(r, c, j); };
    }
  if (name == "SetEmoji") {
    TwitchEmoji* emoji = gameObject().GetComponent<TwitchEmoji>();
    if (!emoji) {
      zeve::Log::Error("❌ TwitchCommand: \"SetEmoji\" is bound but this object has no TwitchEmoji; left out");
      return nullptr;
    }
    zeve::Ref<TwitchEmoji> ref(emoji);
    return [ref](const ChatRecord& r, const std::string& c, bool j) {
      if (ref) ref->SetEmoji(r, c, j);
    };
  }
  zeve::Log::Error("❌ TwitchCommand: no handler is called \"" + name + "\"; left out of the command table");
  return nullptr;
}

void TwitchCommand::BindCommands() {
  allCommands.clear();
  for (const CommandBinding& binding : commandTable) {
    // Creates the entry even when none of its handlers is found, so the command still counts as
    // known and does not stop a line. Bindings of the same name add to one list.
    CommandProperty& property = allCommands[binding.name];
    for (const std::string& handlerName : binding.onCommand)
      if (CommandHandler handler = HandlerNamed(handlerName)) property.onCommand.push_back(std::move(handler));
  }
}

// --- a chat line ---

bool TwitchCommand::ReceiveChat(const ChatRecord& record, const std::string& sourceName) {
  if (!record) return false;
  record->username = ChatText::CleanName(record->username);
  record->message = ChatText::Clean(record->message, ChatText::kMaxMessageLength);
  record->userID = ChatText::Clean(record->userID, ChatText::kMaxFieldLength);
  record->platform = ChatText::Clean(record->platform, ChatText::kMaxFieldLength);
  record->characterName = ChatText::Clean(record->characterName, ChatText::kMaxArgumentLength);
  record->menuName = ChatText::Clean(record->menuName, ChatText::kMaxArgumentLength);
  if (record->username.empty()) {
    zeve::Log::Warning("⚠️ " + sourceName + ": a line without a viewer name; dropped");
    return false;
  }
  zeve::Log::Info("💬 " + record->username + ": " + record->message);
  // A plain line counts as handled even when its viewer has no customer to show it.
  if (!IsCorrectPrefix(record->message)) {
    SpeakCustomerWithTwitch(record);
    return true;
  }
  // False here does not mean that nothing ran: commands ahead of the unknown one have taken
  // effect.
  if (CheckAndRunCommands(record->message, record)) return true;
  zeve::Log::Warning("❌ " + sourceName + ": the line of " + record->username + " stopped at a command the table does not hold");
  return false;
}

bool TwitchCommand::IsCorrectPrefix(std::string_view msg) const { return msg.starts_with(prefix); }

// Gives each name once, at the place where it first appeared and with its last argument: "!join
// cat !order tea !order milk" becomes join with "cat", then order with "milk". Names keep their
// case, so "Join" and "join" are two commands. Text outside the pattern is passed over, and a
// command without an argument gets an empty one.
std::vector<std::pair<std::string, std::string>> TwitchCommand::ParseCommands(std::string_view command) {
  std::vector<std::pair<std::string, std::string>> commands;
  for (const zeve::UnicodePattern::Match& match : CommandPattern().FindAll(command)) {
    const std::string& name = *match.groups[1];
    const std::string argument =
        match.groups[2] ? ChatText::Cut(ChatText::Trim(*match.groups[2]), ChatText::kMaxArgumentLength) : std::string();
    auto seen = std::find_if(commands.begin(), commands.end(), [&](const auto& entry) { return entry.first == name; });
    if (seen != commands.end())
      seen->second = argument;
    else
      commands.emplace_back(name, argument);
  }
  return commands;
}

bool TwitchCommand::CheckAndRunCommands(const std::string& command, const ChatRecord& msgOwner) {
  if (!msgOwner) return false;
  const auto commands = ParseCommands(command);
  const auto join = std::find_if(commands.begin(), commands.end(), [](const auto& e) { return e.first == "join"; });
  // Worked out before any handler runs, so a request typed ahead of join in the same line already
  // knows to write into the line's own record.
  const bool isHaveJoin = join != commands.end();
  auto runAll = [&](const CommandProperty& property, const std::string& argument) {
    for (const CommandHandler& handler : property.onCommand) handler(msgOwner, argument, isHaveJoin);
  };
  bool known = true;
  for (const auto& [name, argument] : commands) {
    zeve::Log::Info("Command: " + name + ", Parameter: " + argument);
    const auto found = allCommands.find(name);
    // Stops the line at the first unknown name: earlier commands stay done, later ones and the
    // closing join are skipped.
    if (found == allCommands.end()) {
      known = false;
      break;
    }
    runAll(found->second, argument);
    zeve::Log::Info(msgOwner->username + msgOwner->characterName + msgOwner->menuName);
  }
  // With the two spawn handlers, a record still in the queue is not added again, but join's
  // argument is written once more and wins over a character set in between, unless the queue is
  // full. known means that every name was found, so at("join") cannot throw.
  if (known && isHaveJoin) runAll(allCommands.at("join"), join->second);
  return known;
}

void TwitchCommand::SpeakCustomerWithTwitch(const ChatRecord& msgOwner) {
  if (!msgOwner) return;
  ViewerCustomer* customer = ViewerCafe::FindIgnoringCase(msgOwner->username);
  if (!customer) return;
  customer->ShowUIWithDuration(msgOwner->message, chatDuration, chatFontSize);
  UpdateQueue();
}

// --- handlers ---

void TwitchCommand::SetRequest(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin,
                               std::string ChatMessageLab::*field) {
  if (!msgOwner) return;
  const std::string value = zeve::Unicode::ToLower(command);
  // With a join in the line the request goes into the line's own record, the one a spawn handler
  // queues. Otherwise it goes to the viewer's queued record, found by exact name, or to the
  // customer's, found ignoring case; a viewer in neither place is ignored.
  if (isHaveJoin) {
    (*msgOwner).*field = value;
    return;
  }
  if (ChatRecord queued = FindQueuedExact(msgOwner->username)) {
    (*queued).*field = value;
    TwitchLogin::OnUpdateTwitch.Invoke();
    return;
  }
  if (ViewerCustomer* customer = ViewerCafe::FindIgnoringCase(msgOwner->username))
    (*customer->chatMessageInfo()).*field = value;
}

void TwitchCommand::SetCharacter(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin) {
  SetRequest(msgOwner, command, isHaveJoin, &ChatMessageLab::characterName);
}

void TwitchCommand::SetOrder(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin) {
  SetRequest(msgOwner, command, isHaveJoin, &ChatMessageLab::menuName);
}

std::string TwitchCommand::ExtractQuotedText(std::string_view text) {
  constexpr std::string_view kOpen = "“", kClose = "”";
  // The length test keeps a single quote mark from counting as both ends. Empty quotes and no
  // quotes give the same empty result, and SetReview then uses the text as it stands.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return std::string(text.substr(1, text.size() - 2));
  // Curly quotes take three bytes each in UTF-8, so “good” is 10 bytes and substr(3, 4) yields
  // good.
  if (text.size() >= kOpen.size() + kClose.size() && text.starts_with(kOpen) && text.ends_with(kClose))
    return std::string(text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size()));
  return {};
}

void TwitchCommand::SetReview(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin) {
  zeve::Log::Info("SetReview, command : " + command);
  if (!msgOwner) return;
  const ProfanityFilter* filter = ProfanityFilter::Instance;
  // Checked on the whole argument before anything is stored, so a hit drops the rating along with
  // the text.
  if (isUsingProfanityFilter && filter && filter->ContainsProfanity(command)) return;

  ChatMessageLab* target = nullptr;
  ChatRecord queued;
  ViewerCustomer* customer = nullptr;
  if (isHaveJoin) {
    target = msgOwner.get();
  } else {
    // Here the name is matched by SameReviewer, not exactly as in SetRequest. queued also marks,
    // further down, that the review belongs to a waiting viewer.
    queued = FindQueuedReviewer(msgOwner->username);
    customer = queued ? nullptr : ViewerCafe::FindReviewer(msgOwner->username);
    target = queued ? queued.get() : customer ? customer->chatMessageInfo().get() : nullptr;
    zeve::Log::Info(std::string("🔍 chatMessage is null? ") + (target ? "False" : "True"));
    if (!target) return;
  }

  const std::string text = ChatText::Trim(command);
  // The first word may be the rating. 4 "nice tea" gives 4 and nice tea; 9 nice tea is out of
  // range, so it gives a random rating and nice tea; nice tea alone gives a random rating and the
  // full text.
  const size_t space = text.find(' ');
  const std::string head = space == std::string::npos ? text : ChatText::Trim(text.substr(0, space));
  const std::string rest = space == std::string::npos ? std::string() : ChatText::Trim(text.substr(space + 1));
  int rating = 0;
  std::string review;
  const bool headIsNumber = ParseWholeNumber(head, rating);
  if (headIsNumber && rating >= 1 && rating <= 5) {
    review = ExtractQuotedText(rest);
    if (review.empty()) review = rest;
  } else if (headIsNumber) {
    rating = zeve::Random::Range(1, 6);
    review = rest;
  } else {
    rating = zeve::Random::Range(1, 6);
    review = ExtractQuotedText(text);
    if (review.empty()) review = text;
  }
  review = ChatText::Cut(review, ChatText::kMaxReviewLength);
  zeve::Log::Info("Rating: " + std::to_string(rating));
  zeve::Log::Info("Review: \"" + review + "\"");

  if (isHaveJoin) {
    target->reviewPart = review;
    target->rating = rating;
    return;
  }
  const std::string stamp = NowStamp();
  if (queued) {
    queued->rating = rating;
    queued->reviewPart = review;
    queued->timeStamp = stamp;
    return;
  }
  // A customer's review goes straight to the impression records, whereas a waiting viewer's stays
  // in the queued record above.
  if (ImpressionRecordManager* impressions = ImpressionRecordManager::Instance)
    impressions->RecordReviewReviewer(*target, rating, review, stamp);
  else
    zeve::Log::Warning("⚠️ TwitchCommand: no ImpressionRecordManager; the review of " + target->username + " is lost");
}

void TwitchCommand::SpawnCustomerWithTwitch(const ChatRecord& msgOwner, const std::string& command, bool /*isHaveJoin*/) {
  if (!msgOwner || IsQueueFull()) return;
  // Comes before the duplicate tests, so the second run of a line's join still updates the record,
  // which the queue shares.
  if (!command.empty()) msgOwner->characterName = zeve::Unicode::ToLower(command);
  if (FindQueuedExact(msgOwner->username)) return;
  if (ViewerCafe::FindIgnoringCase(msgOwner->username)) return;
  Append(msgOwner);
}

void TwitchCommand::SpawnCustomerWithTwitchAutoForEver(const ChatRecord& msgOwner, const std::string& command,
                                                       bool /*isHaveJoin*/) {
  // Unlike SpawnCustomerWithTwitch this makes no test by name, so separate records of one viewer
  // may wait together.
  if (!msgOwner || IsQueueFull()) return;
  if (!command.empty()) msgOwner->characterName = zeve::Unicode::ToLower(command);
  // A line's join runs twice (in its place and again at the end); the record goes in once.
  if (std::find(queueForTwitch.begin(), queueForTwitch.end(), msgOwner) != queueForTwitch.end()) return;
  Append(msgOwner);
}

void TwitchCommand::Append(const ChatRecord& msgOwner) {
  queueForTwitch.push_back(msgOwner);
  msgOwner->rejoinCount = autoRejoin && !rejoinForever ? rejoinTimes : 0;
  zeve::Log::Info("✅ " + msgOwner->username + " joined the viewer queue (" + std::to_string(queueForTwitch.size()) + " waiting)");
  UpdateQueue();
}

// --- the viewer queue ---

void TwitchCommand::SpawnCustomerWithAuto(const ChatRecord& msgOwner) {
  if (!msgOwner || IsQueueFull()) return;
  if (FindQueuedExact(msgOwner->username)) return;
  if (ViewerCafe::FindIgnoringCase(msgOwner->username)) return;
  // Saturating: a count from a hand-edited preference may sit at the type's end.
  msgOwner->rejoinCount = msgOwner->rejoinCount > 1 ? msgOwner->rejoinCount - 1 : 0;
  // With rejoinTimes 3, the first leave gives 2 and the next gives 1, both queued again; the third
  // gives 0 and the viewer stays out.
  if (msgOwner->rejoinCount < 1) return;
  // Added directly, since Append would set the count back to rejoinTimes and the returns would
  // never run out.
  queueForTwitch.push_back(msgOwner);
  UpdateQueue();
}

void TwitchCommand::RejoinLeavingViewer(const ChatRecord& record) {
  if (!record || !autoRejoin) return;
  // The same record returns to the queue, so the last visit's review must go; the character and
  // menu names stay for the next visit.
  record->timeStamp.clear();
  record->reviewPart.clear();
  record->rating = 0;
  if (rejoinForever)
    SpawnCustomerWithTwitchAutoForEver(record, "", false);
  else
    SpawnCustomerWithAuto(record);
}

ChatRecord TwitchCommand::DequeueStream() {
  if (queueForTwitch.empty()) {
    zeve::Log::Warning("⚠️ DequeueStream on an empty queue");
    return nullptr;
  }
  // Held before the erase and UpdateQueue, which may clear the queue. The entry itself may be
  // null, so a caller must test the result even when the queue was not empty.
  ChatRecord first = queueForTwitch.front();
  queueForTwitch.erase(queueForTwitch.begin());
  zeve::Log::Info(std::string("DequeueStream item isNull : ") + (first ? "False" : "True"));
  UpdateQueue();
  return first;
}

void TwitchCommand::KickQueue(const std::string& name) {
  const auto found = std::find_if(queueForTwitch.begin(), queueForTwitch.end(),
                                  [&](const ChatRecord& r) { return r && r->username == name; });
  if (found == queueForTwitch.end()) return;
  queueForTwitch.erase(found);
  UpdateQueue();
}

void TwitchCommand::ClearQueue() {
  queueForTwitch.clear();
  onQueueUpdate.Invoke();
  TwitchLogin::OnUpdateTwitch.Invoke();
}

void TwitchCommand::UpdateQueue() {
  // With no source connected the queue is emptied, even of a viewer added just before. This comes
  // first so listeners see the final queue.
  if (!ChatSource::AnyConnected()) queueForTwitch.clear();
  onQueueUpdate.Invoke();
  TwitchLogin::OnUpdateTwitch.Invoke();
}

void TwitchCommand::TestAddQueue(const ChatRecord& msgOwner) {
  // Skips UpdateQueue, so the entry stays even with no source connected, until something else
  // calls UpdateQueue.
  queueForTwitch.push_back(msgOwner);
  onQueueUpdate.Invoke();
}

// Hands back the shared record, so what a caller writes into it changes the queue's entry.
ChatRecord TwitchCommand::FindQueuedExact(const std::string& username) const {
  for (const ChatRecord& r : queueForTwitch)
    if (r && r->username == username) return r;
  return nullptr;
}

ChatRecord TwitchCommand::FindQueuedReviewer(const std::string& username) const {
  for (const ChatRecord& r : queueForTwitch)
    if (r && ChatText::SameReviewer(r->username, username)) return r;
  return nullptr;
}

void TwitchCommand::SetChatFontSize(int size) { chatFontSize = std::clamp(size, minChatFontSize, maxChatFontSize); }

void TwitchCommand::SetChatDuration(float duration) {
  chatDuration = std::clamp(duration, minChatDuration, maxChatDuration);
}

// --- saved settings ---

void TwitchCommand::Load() {
  stored_.clear();
  for (const SavedSetting& s : kSavedSettings) {
    std::visit(
        [&](auto member) {
          auto& field = this->*member;
          using Field = std::decay_t<decltype(field)>;
          if constexpr (std::is_same_v<Field, std::string>) DeviceStoreWraper::LoadString(s.key, field);
          else if constexpr (std::is_same_v<Field, bool>) DeviceStoreWraper::LoadBool(s.key, field);
          else DeviceStoreWraper::LoadInt(s.key, field);
          // Keeps the value as read, before the limits below: a stored slotCount of 500 becomes
          // 100, differs from this copy, and the next Save writes 100 back.
          stored_.emplace_back(field);
        },
        s.field);
  }
  // The store is a file on disk: keep what it says within what the settings allow.
  slotCount = std::clamp(slotCount, 1, 100);
  rejoinTimes = std::max(rejoinTimes, 0);  // no count below "no rejoin"
  twitchChannel = ChatText::Clean(twitchChannel, ChatText::kMaxFieldLength);
}

void TwitchCommand::Save() {
  const size_t count = std::size(kSavedSettings);
  if (stored_.size() != count) stored_.assign(count, StoredValue());  // never loaded: write all
  for (size_t i = 0; i < count; ++i) {
    const SavedSetting& s = kSavedSettings[i];
    std::visit(
        [&](auto member) {
          const auto& field = this->*member;
          using Field = std::decay_t<decltype(field)>;
          const Field* stored = std::get_if<Field>(&stored_[i]);
          if (stored && *stored == field) return;
          if constexpr (std::is_same_v<Field, std::string>) DeviceStoreWraper::SaveString(s.key, field);
          else if constexpr (std::is_same_v<Field, bool>) DeviceStoreWraper::SaveBool(s.key, field);
          else DeviceStoreWraper::SaveInt(s.key, field);
          // Without this the same change would be written again every frame.
          stored_[i] = field;
        },
        s.field);
  }
}
