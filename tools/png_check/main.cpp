// png_check FILE: exits 0 when FILE is a readable image that is not one flat colour.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/Core/CommandLine.h"

// Converts the image to four-byte RGBA and compares each pixel with the top-left one, alpha
// included, so a single differing pixel is enough to pass. An unreadable, empty or flat image
// returns 1 with the reason on stderr, while the count of differing pixels goes to stdout.
int main(int argc, char** argv) {
  CLI::App app{"Exits 0 when FILE is a readable image that is not one flat colour.", "png_check"};
  std::string file;
  app.add_option("FILE", file, "the image")->required();
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  const char* name = file.c_str();
  SDL_Surface* loaded = IMG_Load(name);
  if (!loaded) {
    std::fprintf(stderr, "png_check: cannot read %s: %s\n", name, IMG_GetError());
    return 1;
  }
  // A fixed four bytes a pixel lets the loop step by x * 4 and compare whole pixels, whatever the
  // file's own format.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s || s->w == 0 || s->h == 0) {
    std::fprintf(stderr, "png_check: %s is empty\n", name);
    return 1;
  }
  const auto* first = static_cast<const Uint8*>(s->pixels);
  long differing = 0;
  for (int y = 0; y < s->h; ++y) {
    // Rows start pitch bytes apart, which can be more than w * 4 when SDL pads them.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (std::memcmp(row + x * 4, first, 4) != 0) differing++;
  }
  std::printf("png_check: %s %dx%d, %ld pixels differ from the first\n", name, s->w, s->h, differing);
  SDL_FreeSurface(s);
  if (differing == 0) {
    std::fprintf(stderr, "png_check: %s is a single flat colour\n", name);
    return 1;
  }
  return 0;
}
