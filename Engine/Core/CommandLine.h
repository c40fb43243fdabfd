#pragma once
// The parser every program's command line goes through: the game and each developer tool
// describe their options with CLI11 and answer alike: --help prints the usage on standard output
// (exit 0), an unknown option or a bad value prints the problem and the usage on standard error
// (exit 2). Which options there are is each program's own business.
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

// For an option's own check of its value, inside the function the description gave it: refuses
// the command line with this message as written.
[[noreturn]] void RefuseOptionValue(const std::string& message);

}  // namespace zeve
