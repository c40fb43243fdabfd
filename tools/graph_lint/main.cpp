// graph_lint DIR: checks every graph below DIR the way the game loads them, and prints
// each problem as "FILE PATH: message". Exit status 1 when there is any, 2 on bad usage.
// The graphs the game starts (named by the templates and scenes beside DIR when DIR is a data
// folder's Graphs/, else by the game's own) must be there.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Paths.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks every graph below DIR the way the game loads them.", "graph_lint"};
  std::string dir;
  app.add_option("DIR", dir, "the folder of the graphs (Data/Graphs)")->required();
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  const std::filesystem::path folder = dir;
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "graph_lint: %s is not a folder\n", dir.c_str());
    return 2;
  }
  std::error_code ec;
  std::filesystem::path graphs = std::filesystem::absolute(folder, ec).lexically_normal();
  if (graphs.filename().empty()) graphs = graphs.parent_path();  // "Data/Graphs/"
  const std::filesystem::path beside = graphs.parent_path();
  const bool isData = std::filesystem::is_directory(beside / "Templates", ec) ||
                      std::filesystem::is_directory(beside / "Scenes", ec);
  const auto started = zeve::Graphs::GraphLibrary::StartedIn(isData ? beside : zeve::Paths::DataPath(""));
  const auto errors = zeve::Graphs::GraphLibrary::Lint(folder, started);
  for (const auto& e : errors)
    std::printf("%s %s: %s\n", (folder / e.file).string().c_str(), e.path.c_str(), e.message.c_str());
  if (!errors.empty()) return 1;
  std::printf("graph_lint: every graph in %s is sound\n", dir.c_str());
  return 0;
}
