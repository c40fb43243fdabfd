#pragma once
// One song of the radio app's list: its name and length, a now-playing mark and a background that
// shows whether the radio plays it. A click plays it, then runs the row's click action.
#include <functional>
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Audio/RadioSong.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve
class CustomButton;

class SongButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> songName, songDuration;
  zeve::SceneRef<zeve::GameObject> currentSongImage;  // the now-playing mark
  zeve::SceneRef<zeve::Image> songBox;                // the row's background
  const zeve::Sprite* selectedSong = nullptr;
  const zeve::Sprite* unselectedSong = nullptr;
  zeve::SceneRef<CustomButton> button;
  ZEVE_FIELDS(songName, songDuration, currentSongImage, songBox, selectedSong, unselectedSong, button)

  RadioSong songProperty;
  zeve::Action<> onClickAction;

  void Start() override;
  // The row's song (a copy) and what runs after a click.
  void SetSong(const RadioSong& song, std::function<void()> onClick);
  void PlaySongOnClick();
  // Mark and background for the radio's current song.
  void SetCurrentSong(int radioIndex, int songIndex);
  bool IsPlaying() const { return isPlaying_; }

  // "m : ss"; a length below zero reads as none.
  static std::string FormatDuration(int seconds);

 private:
  bool bound_ = false, isPlaying_ = false;
};
