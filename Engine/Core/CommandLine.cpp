#include "Engine/Core/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zeve {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A refusal whose message stands as written.
[[noreturn]] void Refuse(const std::string& message) { throw CLI::ValidationError(message); }

void AllowExtras(CLI::App& app) {
  app.allow_extras();
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) AllowExtras(*sub);
}

}  // namespace

ParseOutcome ParseArguments(CLI::App& app, const std::vector<std::string>& args, std::string& error) {
  // Extras are collected rather than thrown, so the refusal can name the first one plainly; an
  // unknown option outranks what it may have caused (a value or argument seen as missing).
  AllowExtras(app);
  auto unknown = [&] {
    for (const std::string& extra : app.remaining(true)) {
      error = (extra.starts_with('-') ? "unknown option '" : "unexpected argument '") + extra + "' (see --help)";
      return true;
    }
    return false;
  };
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes a vector back to front
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return ParseOutcome::Help;
  } catch (const CLI::CallForAllHelp&) {
    return ParseOutcome::Help;
  } catch (const CLI::ParseError& e) {
    if (unknown()) return ParseOutcome::Refused;
    error = e.what();
    // "--frames: 1 required TEXT missing"
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) error = error.substr(0, error.find(':')) + " needs a value";
    return ParseOutcome::Refused;
  }
  return unknown() ? ParseOutcome::Refused : ParseOutcome::Run;
}

std::optional<int> HandleCommandLine(CLI::App& app, int argc, char** argv) {
  std::string error;
  switch (ParseArguments(app, std::vector<std::string>(argv + 1, argv + argc), error)) {
    case ParseOutcome::Run:
      return std::nullopt;
    case ParseOutcome::Help:
      std::fputs(app.help().c_str(), stdout);
      return 0;
    case ParseOutcome::Refused:
      break;
  }
  std::fprintf(stderr, "%s: %s\n%s", app.get_name().c_str(), error.c_str(), app.help().c_str());
  return 2;
}

void CommandLine::Describe(CLI::App& app, CommandLine& out) {
  app.name("zeve");
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // a repeated option: the last wins
  app.add_flag("--headless", out.headless, "run without a window, at a fixed step, as fast as possible");
  app.add_option_function<std::string>(
         "--frames",
         [&out](const std::string& v) {
           long n = 0;
           if (!ParseNumber(v, n) || n < 0) Refuse("--frames needs a whole number of frames, got '" + v + "'");
           out.frames = n;
         },
         "stop after N frames")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--seconds",
         [&out](const std::string& v) {
           double s = 0;
           if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
             Refuse("--seconds needs a finite number of seconds, got '" + v + "'");
           out.seconds = s;
         },
         "stop after S seconds of game time")
      ->type_name("S");
  app.add_option_function<std::string>(
         "--days",
         [&out](const std::string& v) {
           long n = 0;
           if (!ParseNumber(v, n) || n < 1) Refuse("--days needs a whole number of days (1 or more), got '" + v + "'");
           out.days = n;
         },
         "stop after K whole days of the cafe, with one report line for each")
      ->type_name("K");
  app.add_option_function<std::string>(
         "--seed",
         [&out](const std::string& v) {
           unsigned long long s = 0;
           if (!ParseNumber(v, s)) Refuse("--seed needs a whole number, got '" + v + "'");
           out.seed = s;
         },
         "seed the random generator")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--data-dir",
         [&out](const std::string& v) {
           if (v.empty()) Refuse("--data-dir needs a folder, got an empty name");
           out.dataDir = v;
         },
         "keep save files (and settings) in D")
      ->type_name("D");
  app.add_option_function<std::vector<std::string>>(
         "--set",
         [&out](const std::vector<std::string>& values) {
           for (const std::string& v : values) {
             auto dot = v.find('.'), eq = v.find('=');
             if (dot == std::string::npos || eq == std::string::npos || dot > eq)
               Refuse("--set needs Type.field=value, got '" + v + "'");
             out.sets.push_back(v);
           }
         },
         "override a designer value of a component in the loaded scenes (repeatable)")
      ->type_name("Type.field=value")
      ->allow_extra_args(false)  // one value per --set
      ->take_all();
  app.add_flag("--continue", out.continueGame, "choose \"continue\" on the title screen at start-up");
  app.add_flag("--new-game", out.newGame, "start a new game in slot 0 (tutorial skipped) at start-up");
  app.add_option("--screenshot", out.screenshot, "render offscreen and write the last frame to FILE (PNG)")
      ->type_name("FILE");
  app.add_flag("--version", out.version, "show the version");
}

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  CLI::App app;
  Describe(app, out);
  switch (ParseArguments(app, args, error)) {
    case ParseOutcome::Run: return true;
    case ParseOutcome::Help: out.help = true; return true;
    case ParseOutcome::Refused: return false;
  }
  return false;
}

std::string CommandLine::Usage() {
  CommandLine ignored;
  CLI::App app;
  Describe(app, ignored);
  return app.help();
}

}  // namespace zeve
