// graph_lint DIR: checks every behaviour graph below DIR the way the game loads them, and prints
// each problem as "FILE PATH: message". Exit status 1 when there is any, 2 on bad usage.
#include <cstdio>
#include <filesystem>

#include "Engine/Behaviour/GraphLibrary.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: graph_lint DIR\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "graph_lint: %s is not a folder\n", argv[1]);
    return 2;
  }
  const auto errors = zeve::Graphs::GraphLibrary::Lint(folder);
  for (const auto& e : errors)
    std::printf("%s %s: %s\n", (folder / e.file).string().c_str(), e.path.c_str(), e.message.c_str());
  if (!errors.empty()) return 1;
  std::printf("graph_lint: every graph in %s is sound\n", argv[1]);
  return 0;
}
