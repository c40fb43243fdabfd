#pragma once
// The command line shared by players, tests, CI and benchmarks. Keep it stable.
#include <optional>
#include <string>
#include <vector>

namespace zeve {

struct CommandLine {
  bool headless = false;
  std::optional<long> frames;      // stop after this many frames
  std::optional<double> seconds;   // stop after this much game time
  std::optional<unsigned long long> seed;
  std::string dataDir;             // save folder override
  std::vector<std::string> sets;   // "Type.field=value" designer overrides
  bool continueGame = false;       // choose "continue" on the title screen
  bool newGame = false;            // start a new game in slot 0 without the tutorial
  std::string screenshot;          // render offscreen and write this PNG at the end
  bool help = false;
  bool version = false;

  // Returns false with a message in `error` for an unknown flag or a bad value.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static std::string Usage();
};

}  // namespace zeve
