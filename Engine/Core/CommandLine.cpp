#include "Engine/Core/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace zeve {
namespace {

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

void RefuseOptionValue(const std::string& message) { throw CLI::ValidationError(message); }

}  // namespace zeve
