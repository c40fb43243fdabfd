// catalogue_check DIR: reads the designer data under DIR (a Data/ folder, its art in DIR/../Assets)
// and prints one line per problem: every reference, name and guarantee the catalogue rules rely
// on. Exit 0 when clean, 1 on any problem, 2 for a bad command line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/catalogue_check/CatalogueCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: catalogue_check DIR   (DIR is a Data/ folder)\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  if (!std::filesystem::is_directory(dir / "Assets")) {
    std::fprintf(stderr, "catalogue_check: %s has no Assets/ folder; pass the Data/ folder\n", argv[1]);
    return 2;
  }
  auto problems = catalogue::CheckCatalogue(dir);
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("catalogue_check: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s", argv[1]);
  return problems.empty() ? 0 : 1;
}
