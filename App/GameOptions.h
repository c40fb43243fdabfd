#pragma once
// The game's command line, as players, tests, CI and benchmarks use it. Keep it stable: the
// README documents every option and its errors.
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

struct GameOptions {
  bool headless = false;
  std::optional<long> frames;      // stop after this many frames
  std::optional<double> seconds;   // stop after this much game time
  std::optional<long> days;        // stop after this many whole café days, reporting each
  std::optional<unsigned long long> seed;
  std::string dataDir;             // save folder override
  std::vector<std::string> sets;   // "Type.field=value" designer overrides
  bool continueGame = false;       // choose "continue" on the title screen
  bool newGame = false;            // start a new game in slot 0 without the tutorial
  std::string screenshot;          // render offscreen and write this PNG at the end
  bool help = false;
  bool version = false;

  // The game's options, filling `out` as they are parsed.
  static void Describe(CLI::App& app, GameOptions& out);
  // Returns false with a message in `error` for an unknown flag or a bad value.
  static bool Parse(const std::vector<std::string>& args, GameOptions& out, std::string& error);
  static std::string Usage();
};
