/*
 * Keeps one song per row: SetSong stores it, a click sends its two indices to the radio, and
 * SetCurrentSong compares the same indices to draw the playing state.
 */
#include "Scripts/UI/Phone/Radio/SongButton.h"

#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Audio/Sonavo_Radio_Controller.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(SongButton);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

std::string SongButton::FormatDuration(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // 185 seconds give "3 : 05"; minutes do not roll over into hours, so 3725 gives "62 : 05".
  std::snprintf(text, sizeof text, "%d : %02d", seconds / 60, seconds % 60);
  return text;
}

void SongButton::Start() {
  // A repeated Start must not add a second click handler, or one click would play the song twice.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(button, *this)) b->onClick.Add([this] { PlaySongOnClick(); });
}

void SongButton::SetSong(const RadioSong& song, std::function<void()> onClick) {
  songProperty = song;
  // Cleared first, so a row given another song runs only the newest action.
  onClickAction.Clear();
  if (onClick) onClickAction.Add(std::move(onClick));
  if (zeve::Text* t = Get(songName, *this)) t->SetText(song.songName);
  if (zeve::Text* t = Get(songDuration, *this)) t->SetText(FormatDuration(song.songLength));
}

void SongButton::PlaySongOnClick() {
  zeve::Log::Info("[RadioUI]Play " + std::to_string(songProperty.radioIndex) + " " + std::to_string(songProperty.songIndex) + " " +
                  songProperty.songName);
  if (Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance)
    radio->PlaySongWithClick(songProperty.radioIndex, songProperty.songIndex);
  // Runs even when there is no radio to play the song.
  onClickAction.Invoke();
}

void SongButton::SetCurrentSong(int radioIndex, int songIndex) {
  // Both indices must match, as the same songIndex can occur under another radioIndex.
  isPlaying_ = songProperty.radioIndex == radioIndex && songProperty.songIndex == songIndex;
  if (zeve::GameObject* mark = Get(currentSongImage, *this)) mark->SetActive(isPlaying_);
  if (zeve::Image* box = Get(songBox, *this)) box->SetSprite(isPlaying_ ? selectedSong : unselectedSong);
}
