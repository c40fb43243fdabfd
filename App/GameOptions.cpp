/*
 * Turns the command line into a GameOptions. Describe ties each option to a field of `out`, and
 * both Parse and Usage run it on a fresh CLI::App, so parsing and the help text share one list.
 * Values with a rule of their own go through callbacks that test the text and pass bad input to
 * RefuseOptionValue; storing after that call relies on it not returning. The callbacks hold `out`
 * by reference, so it must outlive the parse.
 */
#include "App/GameOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Engine/Core/CommandLine.h"

namespace {

using zeve::RefuseOptionValue;

// The whole text must be the number: for "12x" from_chars stops at the x, so ptr is not end and
// the value is refused. Empty text and a number too large for T set ec and are refused too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

void GameOptions::Describe(CLI::App& app, GameOptions& out) {
  app.name("zeve");
  // Set before any option is added, because CLI11 copies these defaults into an option when it is
  // created.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // a repeated option: the last wins
  app.add_flag("--headless", out.headless, "run without a window, at a fixed step, as fast as possible");
  app.add_option_function<std::string>(
         "--frames",
         [&out](const std::string& v) {
           long n = 0;
           // Zero passes: the run loops test the limit after a step, so one frame still runs.
           if (!ParseNumber(v, n) || n < 0)
             RefuseOptionValue("--frames needs a whole number of frames, got '" + v + "'");
           out.frames = n;
         },
         "stop after N frames")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--seconds",
         [&out](const std::string& v) {
           double s = 0;
           // from_chars also reads "inf" and "nan", and neither would be caught by the test for a
           // negative number.
           if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
             RefuseOptionValue("--seconds needs a finite number of seconds, got '" + v + "'");
           out.seconds = s;
         },
         "stop after S seconds of game time")
      ->type_name("S");
  app.add_option_function<std::string>(
         "--days",
         [&out](const std::string& v) {
           long n = 0;
           if (!ParseNumber(v, n) || n < 1)
             RefuseOptionValue("--days needs a whole number of days (1 or more), got '" + v + "'");
           out.days = n;
         },
         "stop after K whole days of the cafe, with one report line for each")
      ->type_name("K");
  app.add_option_function<std::string>(
         "--seed",
         [&out](const std::string& v) {
           unsigned long long s = 0;
           // With an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
           // wrapping round to a huge seed.
           if (!ParseNumber(v, s)) RefuseOptionValue("--seed needs a whole number, got '" + v + "'");
           out.seed = s;
         },
         "seed the random generator")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--data-dir",
         [&out](const std::string& v) {
           // main takes an empty dataDir as "not given", so an empty name would be ignored without
           // a word.
           if (v.empty()) RefuseOptionValue("--data-dir needs a folder, got an empty name");
           out.dataDir = v;
         },
         "keep save files (and settings) in D")
      ->type_name("D");
  app.add_option_function<std::vector<std::string>>(
         "--set",
         [&out](const std::vector<std::string>& values) {
           for (const std::string& v : values) {
             // The first dot must come before the first equals sign: "A.b=1.5" passes, while
             // "A=1.5" is refused because its only dot is in the value.
             auto dot = v.find('.'), eq = v.find('=');
             if (dot == std::string::npos || eq == std::string::npos || dot > eq)
               RefuseOptionValue("--set needs Type.field=value, got '" + v + "'");
             // A day's phase of no length would end as it starts: refused here, before any day runs.
             const std::string target = v.substr(0, eq), value = v.substr(eq + 1);
             if (target == "TimeCircleManager.preparationDuration" || target == "TimeCircleManager.openDuration") {
               char* end = nullptr;
               const float seconds = std::strtof(value.c_str(), &end);
               // Empty text needs its own test, since strtof then leaves end on the closing zero,
               // just as after a full read.
               if (value.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0)
                 RefuseOptionValue("--set " + target + " needs a positive number of seconds, got '" + value + "'");
             }
             out.sets.push_back(v);
           }
         },
         "override a designer value of a component in the loaded scenes (repeatable)")
      ->type_name("Type.field=value")
      ->allow_extra_args(false)  // one value per --set
      ->take_all();
  // If --new-game is given too, it wins: AfterFrame tests it first and both share the `continued`
  // mark.
  app.add_flag("--continue", out.continueGame, "choose \"continue\" on the title screen at start-up");
  app.add_flag("--new-game", out.newGame, "start a new game in slot 0 (tutorial skipped) at start-up");
  app.add_option("--screenshot", out.screenshot, "render offscreen and write the last frame to FILE (PNG)")
      ->type_name("FILE");
  app.add_flag("--version", out.version, "show the version");
}

bool GameOptions::Parse(const std::vector<std::string>& args, GameOptions& out, std::string& error) {
  CLI::App app;
  Describe(app, out);
  // Help also returns true, so a caller has to look at out.help before it starts a run.
  switch (zeve::ParseArguments(app, args, error)) {
    case zeve::ParseOutcome::Run: return true;
    case zeve::ParseOutcome::Help: out.help = true; return true;
    case zeve::ParseOutcome::Refused: return false;
  }
  return false;
}

std::string GameOptions::Usage() {
  GameOptions ignored;
  CLI::App app;
  Describe(app, ignored);
  return app.help();
}
