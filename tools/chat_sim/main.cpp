// chat_sim: plays a streamer's chat against a small headless café. Reads lines "user|flags|text"
// on standard input, hands each through a connected chat source to the real dispatcher with the
// main scene's command table, lets queued viewers into free seats, and prints the queue and every
// viewer customer (name tag, look, dish, bubble) after each line.
//
// Flags, comma-separated: "sub" (a subscriber), "leave" (the viewer's customer leaves the café
// before the line is read; rejoin rules apply). Empty lines and lines starting with '#' are skipped.
#include "BuildPaths.h"
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Prefs/Prefs.h"
#include "Scripts/Twitch/ChatSource.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "Scripts/Twitch/TwitchEmoji.h"
#include "SimCafe.h"

namespace fs = std::filesystem;

namespace {

// The designer fields of the main scene's TwitchCommand, or null.
const nlohmann::json* FindTwitchCommandFields(const nlohmann::json& node) {
  if (node.is_object()) {
    if (node.value("type", std::string()) == "TwitchCommand" && node.contains("fields")) return &node["fields"];
    for (const auto& [key, value] : node.items())
      if (const nlohmann::json* found = FindTwitchCommandFields(value)) return found;
  } else if (node.is_array()) {
    for (const auto& value : node)
      if (const nlohmann::json* found = FindTwitchCommandFields(value)) return found;
  }
  return nullptr;
}

// The input line as read, control bytes written as \xNN so they cannot drive the terminal.
std::string Printable(const std::string& line) {
  std::string out;
  for (unsigned char c : line) {
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool HasFlag(const std::string& flags, const std::string& flag) {
  size_t start = 0;
  while (start <= flags.size()) {
    const size_t end = std::min(flags.find(',', start), flags.size());
    if (flags.substr(start, end - start) == flag) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path data = fs::path(ZEVE_SOURCE_DIR) / "Data";
  int seats = 4;
  std::uint64_t seed = 1;
  bool autoRejoin = false, forever = false, verbose = false;
  int rejoinTimes = 1, maxQueue = 100;
  CLI::App app{"Plays chat lines (user|flags|text on standard input) against a small headless café.", "chat_sim"};
  app.add_option("--data", data, "the Data/ folder (default: the source tree's)")->type_name("DIR");
  app.add_option("--seats", seats, "seats in the café (default 4)")->type_name("N")->check(CLI::Range(1, 100));
  app.add_option("--seed", seed, "seed of the dishes, looks and ratings drawn (default 1)")->type_name("N");
  app.add_option("--max-queue", maxQueue, "the most viewers the queue takes (default 100)")->type_name("N");
  app.add_flag("--auto-rejoin", autoRejoin, "a leaving viewer joins the queue again");
  app.add_option("--rejoin-times", rejoinTimes, "visits per viewer under auto-rejoin (default 1)")->type_name("N");
  app.add_flag("--forever", forever, "with --auto-rejoin: rejoin after every visit");
  app.add_flag("--verbose", verbose, "echo the game's log on standard error");
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;

  zeve::Log::SetEcho(verbose);
  zeve::Random::Seed(seed);
  data = fs::absolute(data).lexically_normal();
  if (data.filename().empty()) data = data.parent_path();
  zeve::Paths::SetResourceRoot(data.parent_path());
  // The dispatcher loads and stores the streamer's settings; keep the player's own away from it.
  const fs::path scratch = fs::temp_directory_path() / ("zeve_chat_sim_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  zeve::Paths::SetSaveDir(scratch);
  zeve::Prefs::SetFile(scratch / "prefs.json");
  zeve::Localization::LoadFrom(data / "Localization");
  zeve::AssetDatabase::LoadFrom(data / "Assets");

  nlohmann::json scene;
  std::string error;
  if (!zeve::ReadJsonFile(data / "Scenes" / "MainScene.json", scene, &error)) {
    std::fprintf(stderr, "chat_sim: %s\n", error.c_str());
    return 1;
  }
  const nlohmann::json* fields = FindTwitchCommandFields(scene);
  if (!fields) {
    std::fprintf(stderr, "chat_sim: the main scene has no TwitchCommand\n");
    return 1;
  }

  {
    zeve::Scene& world = zeve::SceneManager::CreateScene("ChatSim");
    zeve::GameObject& go = world.CreateGameObject("TwitchCommand");
    go.AddComponent<TwitchEmoji>();
    TwitchCommand& command = go.AddComponent<TwitchCommand>();
    command.Deserialize(*fields);
    command.BindCommands();
    command.autoRejoin = autoRejoin;
    command.rejoinForever = forever;
    command.rejoinTimes = rejoinTimes;
    command.maximumQueueForTwitch = maxQueue;

    SimCafe cafe(seats);
    ViewerCafe::Register(&cafe);
    ChatSource source("chat_sim");
    source.SetConnected(true);

    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      std::printf("> %d %s\n", number, Printable(line).c_str());
      const size_t first = line.find('|');
      const size_t second = first == std::string::npos ? first : line.find('|', first + 1);
      if (second == std::string::npos) {
        std::printf("  line %d is not user|flags|text; skipped\n", number);
        continue;
      }
      const std::string flags = line.substr(first + 1, second - first - 1);
      auto record = std::make_shared<ChatMessageLab>();
      record->username = line.substr(0, first);
      record->message = line.substr(second + 1);
      record->isSubscriber = HasFlag(flags, "sub");
      record->platform = "chat_sim";
      if (HasFlag(flags, "leave") && !cafe.Leave(record->username, command))
        std::printf("  %s has no customer inside to leave\n", record->username.c_str());
      if (!source.Deliver(record)) std::printf("  refused (see --verbose)\n");
      cafe.LetIn(command);
      std::fputs(cafe.Describe(command).c_str(), stdout);
    }
    ViewerCafe::Unregister(&cafe);
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  return 0;
}
