#include "Engine/Core/CommandLine.h"

#include <charconv>
#include <cmath>

namespace zeve {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--continue") {
      out.continueGame = true;
    } else if (a == "--new-game") {
      out.newGame = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--version") {
      out.version = true;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number of frames, got '" + v + "'";
        return false;
      }
      out.frames = n;
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      double s = 0;
      if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
        error = "--seconds needs a finite number of seconds, got '" + v + "'";
        return false;
      }
      out.seconds = s;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      unsigned long long s = 0;
      if (!ParseNumber(v, s)) {
        error = "--seed needs a whole number, got '" + v + "'";
        return false;
      }
      out.seed = s;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
      if (out.dataDir.empty()) {
        error = "--data-dir needs a folder, got an empty name";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--set") {
      if (!value(v)) return false;
      auto dot = v.find('.'), eq = v.find('=');
      if (dot == std::string::npos || eq == std::string::npos || dot > eq) {
        error = "--set needs Type.field=value, got '" + v + "'";
        return false;
      }
      out.sets.push_back(v);
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return false;
    }
  }
  return true;
}

std::string CommandLine::Usage() {
  return "Usage: zeve [options]\n"
         "  --headless             run without a window, at a fixed step, as fast as possible\n"
         "  --frames N             stop after N frames\n"
         "  --seconds S            stop after S seconds of game time\n"
         "  --seed N               seed the random generator\n"
         "  --data-dir D           keep save files (and settings) in D\n"
         "  --set Type.field=value override a designer value of a component in the loaded scenes\n"
         "  --continue             choose \"continue\" on the title screen at start-up\n"
         "  --new-game             start a new game in slot 0 (tutorial skipped) at start-up\n"
         "  --screenshot FILE      render offscreen and write the last frame to FILE (PNG)\n"
         "  --help                 show this help\n"
         "  --version              show the version\n";
}

}  // namespace zeve
