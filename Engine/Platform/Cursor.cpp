/*
 * Remembers the last cursor request and, when SDL video is running, shows it. Each picture and hot
 * spot pair is loaded once and kept until the engine state is reset; a picture that failed is not
 * tried again before then.
 */
#include "Engine/Platform/Cursor.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <map>
#include <set>
#include <utility>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

struct State {
  std::string picture;
  Vector2 hotSpot;
  int changes = 0;
  // Owned here and freed in Reset. The key holds the hot spot because SDL fixes it when the cursor
  // is created.
  std::map<std::pair<std::string, std::pair<int, int>>, SDL_Cursor*> made;
  std::set<std::string> failed;  // reported once each
  void Reset() {
    // The system arrow goes back on first, so no cursor is freed while it is showing.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [key, cursor] : made) SDL_FreeCursor(cursor);
    *this = State();
  }
};

State& S() { return EngineState::Of<State>(); }

SDL_Cursor* Make(const std::string& picture, int hotX, int hotY) {
  State& s = S();
  auto key = std::make_pair(picture, std::make_pair(hotX, hotY));
  if (auto it = s.made.find(key); it != s.made.end()) return it->second;
  // Failure is remembered by picture alone, so another hot spot does not retry it.
  if (s.failed.count(picture)) return nullptr;
  std::string path = Paths::AssetPath(picture).string();
  SDL_Surface* surface = IMG_Load(path.c_str());
  SDL_Cursor* cursor = nullptr;
  if (surface) {
    cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    // The cursor keeps its own copy of the pixels, so the surface can go whether or not creation
    // worked.
    SDL_FreeSurface(surface);
  }
  if (!cursor) {
    s.failed.insert(picture);
    Log::Error("Cursor picture '" + path + "' cannot be shown: " + SDL_GetError() +
               "; check the file under Assets/. The system arrow is used instead");
    return nullptr;
  }
  s.made[key] = cursor;
  return cursor;
}

}  // namespace

void Cursor::SetCursor(const std::string& picture, Vector2 hotSpot, CursorMode /*mode*/) {
  State& s = S();
  // Recorded before the video check, so the getters answer without a window too.
  s.picture = picture;
  s.hotSpot = hotSpot;
  s.changes++;
  // Hardware colour cursors are all SDL offers; the mode changes nothing here.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // The hot spot is cut to whole pixels: 3.2 and 3.7 both become 3 and share one cursor.
  SDL_Cursor* cursor = picture.empty() ? nullptr
                                       : Make(picture, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

const std::string& Cursor::picture() { return S().picture; }
Vector2 Cursor::hotSpot() { return S().hotSpot; }
int Cursor::changeCount() { return S().changes; }


}  // namespace zeve
