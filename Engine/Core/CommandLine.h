#pragma once
// The command line shared by players, tests, CI and benchmarks. Keep it stable.
//
// The game and every developer tool describe their options with CLI11 and answer alike: --help
// prints the usage on standard output (exit 0), an unknown option or a bad value prints the problem
// and the usage on standard error (exit 2).
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zeve {

enum class ParseOutcome { Run, Help, Refused };

// Parses args (program name left out) against the description. An unknown option is refused with
// "unknown option 'X' (see --help)", a missing value with "X needs a value"; other refusals carry
// the description's own message.
ParseOutcome ParseArguments(CLI::App& app, const std::vector<std::string>& args, std::string& error);

// Parses main's arguments and answers --help or a refusal as described above. Returns the code
// to exit with, or nothing when the program should go on.
std::optional<int> HandleCommandLine(CLI::App& app, int argc, char** argv);

struct CommandLine {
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
  static void Describe(CLI::App& app, CommandLine& out);
  // Returns false with a message in `error` for an unknown flag or a bad value.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static std::string Usage();
};

}  // namespace zeve
