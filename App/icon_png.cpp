// icon_png: a build step that draws the game's SVG icon as a square PNG for the desktop's icon
// theme (hicolor/<size>x<size>/apps/zeve.png).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/Bitmap.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws an SVG icon as a square PNG of SIZE pixels.", "icon_png"};
  std::string svg, out;
  int size = 0;
  app.add_option("SVG", svg, "the icon")->required();
  app.add_option("--size", size, "the side in pixels")->required()->check(CLI::Range(16, 1024));
  app.add_option("--out", out, "the PNG to write")->required()->type_name("FILE");
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  std::string text, error;
  zeve::Bitmap icon;
  if (!zeve::ReadFileBytes(svg, text, std::size_t{1} << 20, &error) ||
      !zeve::Bitmap::FromSvg(text, size, size, icon, &error) || !icon.SavePng(out, &error)) {
    std::fprintf(stderr, "icon_png: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
