#pragma once
// TwitchCommand: the streamer chat's dispatcher. A chat line that starts with the prefix is read
// as commands ("!join cat!order pizza"); each command runs the handlers the designer's command
// table binds to its name. Any other line is spoken by the café customer that carries the
// viewer. It also owns the viewer queue the café takes its viewer customers from, and the
// streamer's settings, which it keeps in the device store.
//
// Records reach it through a ChatSource (ReceiveChat), on the main thread. Everything here runs
// on the main thread.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/JsonMacros.h"

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Scripts/Twitch/ChatMessageLab.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

// A command name and the handlers it runs, by handler name (designer data).
struct CommandBinding {
  std::string name;
  std::vector<std::string> onCommand;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(CommandBinding, name, onCommand)

using CommandHandler = std::function<void(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin)>;

struct CommandProperty {
  std::vector<CommandHandler> onCommand;
};

class TwitchCommand : public Singleton<TwitchCommand> {
 public:
  // --- designer data ---
  std::string prefix = "!";
  std::vector<CommandBinding> commandTable;  // bound into allCommands when the object wakes

  // --- stream settings (the saved ones are written to the device store as they change) ---
  int maximumQueueForTwitch = 100;
  int slotCount = 100;  // 1..100
  bool autoRejoin = false;
  bool rejoinForever = false;
  int rejoinTimes = 1;  // visits a viewer makes under count-limited rejoin, the first included
  std::string twitchChannel;
  bool isTwitchSub = false;
  bool isStreamLabSub = false;
  bool isStreamElementSub = false;
  bool isTwitchExtensionAutoConnect = false;
  bool isTwitchAutoConnect = false;
  bool isStreamlabAutoConnect = false;
  bool isStreamElementAutoConnect = false;
  bool isStreamerBotAutoConnect = false;
  int chatFontSize = 32;
  static constexpr int minChatFontSize = 16;
  static constexpr int maxChatFontSize = 128;
  float chatDuration = 5;  // seconds barks and emotes show
  static constexpr float minChatDuration = 1;
  static constexpr float maxChatDuration = 20;
  bool isUsingProfanityFilter = true;
  ZEVE_FIELDS(prefix, commandTable, maximumQueueForTwitch, slotCount, autoRejoin, rejoinForever, rejoinTimes,
              chatFontSize, chatDuration, isUsingProfanityFilter)

  // Command name (exact case) to its handlers.
  std::map<std::string, CommandProperty> allCommands;
  // The viewers waiting to come in, oldest first.
  std::vector<ChatRecord> queueForTwitch;
  // Raised after every change of the queue.
  zeve::Action<> onQueueUpdate;

  // Registers, makes the queue, loads the settings and binds the command table.
  void Awake() override;
  // Writes any setting that changed this frame, so a crash loses none.
  void LateUpdate() override;
  void OnApplicationQuit() override;

  // Resolves commandTable's handler names into allCommands; an unknown handler name is logged
  // and left out.
  void BindCommands();

  // --- a chat line ---
  // The door of the chat sources: cleans the record's text (see ChatText), then runs it as
  // commands or speech. False (logged, naming the source) when a command name is unknown or
  // the record has no name left.
  bool ReceiveChat(const ChatRecord& record, const std::string& sourceName);
  bool IsCorrectPrefix(std::string_view msg) const;
  // Runs the commands of `command` for the record; false when an unknown name ended the line.
  bool CheckAndRunCommands(const std::string& command, const ChatRecord& msgOwner);
  // Command names and their arguments in the order of the line; a repeated name keeps its
  // first place and takes the later argument.
  static std::vector<std::pair<std::string, std::string>> ParseCommands(std::string_view command);
  void SpeakCustomerWithTwitch(const ChatRecord& msgOwner);
  void RunSpeak(const ChatRecord& msgOwner) { SpeakCustomerWithTwitch(msgOwner); }

  // --- handlers the table can bind ---
  void SetCharacter(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin);
  void SetOrder(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin);
  void SetReview(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin);
  void SpawnCustomerWithTwitch(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin);
  // Join without the duplicate checks (rejoin-forever); the very same record is never queued twice.
  void SpawnCustomerWithTwitchAutoForEver(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin);
  // The text between a pair of enclosing straight or typographic double quotes, else empty.
  static std::string ExtractQuotedText(std::string_view text);

  // --- the viewer queue ---
  // Count-limited rejoin of a leaving viewer; the leaving customer must already be out of the café.
  void SpawnCustomerWithAuto(const ChatRecord& msgOwner);
  // What a leaving viewer customer calls once it has left the café: with autoRejoin, forgets
  // the visit's review and offers the viewer back (forever or counted).
  void RejoinLeavingViewer(const ChatRecord& record);
  // Removes and returns the first record; call only while the queue is not empty.
  ChatRecord DequeueStream();
  void KickQueue(const std::string& name);
  void ClearQueue();
  // Empties the queue when no source is connected, then raises the queue events.
  void UpdateQueue();
  void TestAddQueue(const ChatRecord& msgOwner);

  void SetChatFontSize(int size);
  void SetChatDuration(float duration);
  bool GetIsUsingProfanityFilter() const { return isUsingProfanityFilter; }
  void SetIsUsingProfanityFilter(bool value) { isUsingProfanityFilter = value; }

  // The saved settings: Load reads what the device store holds (missing keys keep the field);
  // Save writes the keys whose value changed since they were last read or written.
  void Load();
  void Save();

 private:
  // The first queued record with that name, compared exactly or as a review target.
  ChatRecord FindQueuedExact(const std::string& username) const;
  ChatRecord FindQueuedReviewer(const std::string& username) const;
  bool IsQueueFull() const { return static_cast<int>(queueForTwitch.size()) >= maximumQueueForTwitch; }
  void Append(const ChatRecord& msgOwner);
  // SetCharacter and SetOrder differ only in the field they write.
  void SetRequest(const ChatRecord& msgOwner, const std::string& command, bool isHaveJoin,
                  std::string ChatMessageLab::*field);
  CommandHandler HandlerNamed(const std::string& name);

  // The saved settings as the device store holds them, in the order of their table; a
  // monostate entry has not been read or written yet.
  using StoredValue = std::variant<std::monostate, std::string, bool, int>;
  std::vector<StoredValue> stored_;
};
