// png_check FILE: exits 0 when FILE is a readable image that is not one flat colour.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_check FILE\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "png_check: cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s || s->w == 0 || s->h == 0) {
    std::fprintf(stderr, "png_check: %s is empty\n", argv[1]);
    return 1;
  }
  const auto* first = static_cast<const Uint8*>(s->pixels);
  long differing = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (std::memcmp(row + x * 4, first, 4) != 0) differing++;
  }
  std::printf("png_check: %s %dx%d, %ld pixels differ from the first\n", argv[1], s->w, s->h, differing);
  SDL_FreeSurface(s);
  if (differing == 0) {
    std::fprintf(stderr, "png_check: %s is a single flat colour\n", argv[1]);
    return 1;
  }
  return 0;
}
