// catalogue_check DIR: reads the designer data under DIR (a Data/ folder, its art in DIR/../Assets)
// and prints one line per problem: every reference, name and guarantee the catalogue rules rely
// on. Exit 0 when clean, 1 on any problem, 2 for a bad command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Engine/Core/CommandLine.h"
#include "tools/catalogue_check/CatalogueCheck.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks the designer data under DIR: one line per problem.", "catalogue_check"};
  std::string dirName;
  app.add_option("DIR", dirName, "a Data/ folder (its art in DIR/../Assets)")->required();
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  std::filesystem::path dir = dirName;
  if (!std::filesystem::is_directory(dir / "Assets")) {
    std::fprintf(stderr, "catalogue_check: %s has no Assets/ folder; pass the Data/ folder\n", dirName.c_str());
    return 2;
  }
  auto problems = catalogue::CheckCatalogue(dir);
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("catalogue_check: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s", dirName.c_str());
  return problems.empty() ? 0 : 1;
}
