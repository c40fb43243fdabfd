/*
 * Ties the radio's panel to Sonavo_Radio_Controller::Instance: presses and slider moves change the
 * controller, and the controls are redrawn from its state. Start and OpenUI both run BindButtons
 * and SetUp, which latch so that the handlers, station choice and rows are made once. Songs that
 * start in the radio arrive through onPlayNextSong, while Update polls the name and position for
 * the label and slider. Rows and choice entries both follow the order of radio->radios, the choice
 * shifted by one for its leading entry for all stations.
 */
#include "Scripts/UI/Phone/RadioUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Audio/Sonavo_Radio_Controller.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Radio/SongButton.h"

ZEVE_REGISTER_COMPONENT(RadioUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

// Shows `normal` at rest; SetTargetGraphic makes the button take it as its resting look.
void ShowSprite(CustomButton* button, const zeve::Sprite* normal) {
  if (!button) return;
  // A target graphic that is not an Image, or none at all, falls back to the Image on the button's
  // own object; with neither, the button stays as it was.
  auto* image = dynamic_cast<zeve::Image*>(button->targetGraphic());
  if (!image) image = button->gameObject().GetComponent<zeve::Image>();
  if (!image) return;
  image->SetSprite(normal);
  button->SetTargetGraphic(image);
}

// A mode button: its highlighted look while the mode is on, its pressed look while off.
void ShowMode(CustomButton* button, bool on) {
  if (button) ShowSprite(button, on ? button->spriteState.highlightedSprite : button->spriteState.pressedSprite);
}
}  // namespace

void RadioUI::Awake() {
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[RadioUI]The radio's template " + panelTemplate + " is missing: it has no panel");
}

void RadioUI::Start() {
  BindButtons();
  SetUp();
}

void RadioUI::BindButtons() {
  // Start and OpenUI both come here. A second set of handlers would flip pause, loop and random
  // twice per press, which would undo the press.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(playButton, *this)) b->onClick.Add([this] { PauseSong(); });
  if (CustomButton* b = Get(nextButton, *this)) b->onClick.Add([this] { NextSong(); });
  if (CustomButton* b = Get(previousButton, *this)) b->onClick.Add([this] { PreSong(); });
  if (CustomButton* b = Get(loopButton, *this)) b->onClick.Add([this] { SetIsLoop(); });
  if (CustomButton* b = Get(randomButton, *this)) b->onClick.Add([this] { SetIsRandom(); });
  if (zeve::Slider* s = Get(songSlider, *this)) s->onValueChanged.Add([this](float v) { GetPercent(v); });
}

std::string RadioUI::StationName(RadioStation station) const {
  // An entry with an empty name counts as missing, so the search goes on to a later entry for the
  // same station. An empty result makes SetUp fall back to the station's own name.
  for (const RadioStationName& n : RadioStationsDictionary)
    if (n.station == station && !n.name.IsEmpty()) return n.name.mTerm;
  return {};
}

void RadioUI::SetUp() {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  // Without a radio this returns before the latch is set, so a later OpenUI can try again.
  if (setUp_ || !radio) return;
  setUp_ = true;
  zeve::Dropdown* dropdown = Get(radioStationDropdown, *this);
  if (dropdown) {
    // Entry 0 stands for all stations, so radios[0] becomes entry 1; ChangeStation relies on that
    // shift.
    std::vector<zeve::DropdownOption> options{{allText.mTerm, allText.IsEmpty() ? std::string("All") : std::string()}};
    for (const Radio& r : radio->radios) {
      std::string term = StationName(r.station);
      if (term.empty()) {
        zeve::Log::Warning("[RadioUI]The station " + nlohmann::json(r.station).get<std::string>() + " has no name to show");
        options.push_back({"", nlohmann::json(r.station).get<std::string>()});
      } else {
        options.push_back({term, ""});
      }
    }
    dropdown->SetOptions(std::move(options));
  }
  zeve::GameObject* parent = Get(container, *this);
  if (parent && !songButton.empty()) {
    for (size_t r = 0; r < radio->radios.size(); ++r)
      for (size_t s = 0; s < radio->radios[r].radioSongs.size(); ++s) {
        zeve::GameObject* copy = zeve::UITemplate::Instantiate(songButton, parent);
        SongButton* row = copy ? copy->GetComponent<SongButton>() : nullptr;
        if (!row) {
          zeve::Log::Error("[RadioUI]The song row template " + songButton + " has no SongButton");
          // Ends the outer loop too, as the same template would fail for each remaining song. The
          // loop's own ++r then steps past the size, which still fails the r < size test.
          r = radio->radios.size();
          break;
        }
        // The radio numbers its songs when it starts, which may come after this.
        RadioSong song = radio->radios[r].radioSongs[s];
        // Written into the local copy, so the controller's own list is left alone. ChangeStation
        // filters the rows by this radioIndex.
        song.radioIndex = static_cast<int>(r);
        song.songIndex = static_cast<int>(s);
        row->SetSong(song, [this] { SetCurrentSongImage(); });
        songButtons.emplace_back(row);
      }
  }
  if (dropdown) {
    dropdown->onValueChanged.Add([this](int v) { ChangeStation(v); });
    dropdown->SetValue(0);  // already shown: no change, the radio keeps its song
  }
  SetCurrentSongImage();
  SetPlayButton();
  // The two calls above draw the present state; this covers songs that start later, whoever starts
  // them.
  songStarted_ = radio->onPlayNextSong.Subscribe([this] {
    SetCurrentSongImage();
    SetPlayButton();
  });
}

void RadioUI::OpenUI() {
  BindButtons();
  SetUp();
  SetLoopAndRandomButtons();
  SetPlayButton();
  SetCurrentSongImage();
  // -2 is neither a real index nor the -1 that Update starts from, so songChanged holds even when
  // no song plays.
  shownRadio_ = shownSong_ = -2;  // the first shown frame writes the label and the slider
  OpenApp();
}

void RadioUI::Update() {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  if (!radio || IsClose()) return;
  int r = -1, s = -1;
  radio->GetCurrentIndex(r, s);
  const int position = radio->GetCurrentPosition();
  const int duration = radio->GetDuration();
  // The radio takes a new song's indices at once and its name a frame later, when it posts it.
  zeve::Text* label = Get(songText, *this);
  // Compared with the label's own text, so a late name is still written in a frame where the
  // indices did not change. A missing label counts as unchanged, which also keeps the SetText
  // below from using a null pointer.
  const bool nameChanged = label && label->text() != radio->songName;
  const bool songChanged = r != shownRadio_ || s != shownSong_;
  if (!songChanged && !nameChanged && position == shownPosition_ && duration == shownDuration_) return;
  shownRadio_ = r, shownSong_ = s, shownPosition_ = position, shownDuration_ = duration;
  if (nameChanged) label->SetText(radio->songName);
  // No duration yet (no song, or the frame between two songs): the slider rests at the start.
  if (zeve::Slider* slider = Get(songSlider, *this))
    slider->SetValueWithoutNotify(duration > 0 ? static_cast<float>(position) / static_cast<float>(duration) : 0.0f);
}

// Shows only the rows of the chosen station: stationIndex 2 keeps the rows whose radioIndex is 1,
// and 0 keeps them all. SelectRadio gets the choice's own numbering, without the shift.
void RadioUI::ChangeStation(int stationIndex) {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  for (auto& ref : songButtons)
    if (SongButton* row = ref.get())
      row->gameObject().SetActive(stationIndex == 0 || row->songProperty.radioIndex == stationIndex - 1);
  zeve::Log::Info("[RadioUI]Station " + std::to_string(stationIndex));
  if (radio) radio->SelectRadio(stationIndex);
  SetCurrentSongImage();
  SetPlayButton();
}

void RadioUI::PauseSong() {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  if (!radio) return;
  // The flag is flipped before PauseCurrentSong is called, and SetPlayButton reads the new value
  // for the icon.
  radio->isPause = !radio->isPause;
  zeve::Log::Info(std::string("[RadioUI]Pause ") + (radio->isPause ? "True" : "False"));
  radio->PauseCurrentSong();
  SetPlayButton();
}

void RadioUI::NextSong() {
  zeve::Log::Info("[RadioUI]Next");
  if (Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance) radio->PlayNextSong(true);
  SetCurrentSongImage();
  SetPlayButton();
}

void RadioUI::PreSong() {
  zeve::Log::Info("[RadioUI]Previous");
  if (Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance) radio->PlayPreSong(true);
  SetCurrentSongImage();
  SetPlayButton();
}

void RadioUI::SetIsLoop() {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  if (!radio) return;
  // Loop and random exclude each other: turning one on clears the other, turning one off leaves
  // the other as it is, and both may be off.
  radio->isLoop = !radio->isLoop;
  if (radio->isLoop) radio->isRandom = false;
  zeve::Log::Info(std::string("[RadioUI]Loop ") + (radio->isLoop ? "True" : "False"));
  SetLoopAndRandomButtons();
}

void RadioUI::SetIsRandom() {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  if (!radio) return;
  radio->isRandom = !radio->isRandom;
  if (radio->isRandom) radio->isLoop = false;
  zeve::Log::Info(std::string("[RadioUI]Random ") + (radio->isRandom ? "True" : "False"));
  // Both buttons are redrawn because one press may have changed both modes.
  SetLoopAndRandomButtons();
}

void RadioUI::GetPercent(float value) {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  if (!radio) return;
  // With no duration there is no song to land in: the slider goes back to the start.
  if (radio->GetDuration() <= 0) {
    // Written without notifying, as a notification would call this handler again.
    if (zeve::Slider* slider = Get(songSlider, *this)) slider->SetValueWithoutNotify(0);
    return;
  }
  radio->Seek(value);
}

void RadioUI::SetCurrentSongImage() {
  int r = -1, s = -1;
  if (Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance) radio->GetCurrentIndex(r, s);
  // Without a radio both indices stay -1, which is no row's place, since SetUp numbers the rows
  // from 0.
  for (auto& ref : songButtons)
    if (SongButton* row = ref.get()) row->SetCurrentSong(r, s);
}

void RadioUI::SetPlayButton() {
  CustomButton* button = Get(playButton, *this);
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  if (!button || !radio) return;
  const bool paused = radio->isPause;
  // The icon offers what a press would do: the play sprites while paused, the pause sprites while
  // playing.
  button->spriteState.highlightedSprite = paused ? playHighlightedSprite : pauseHighlightedSprite;
  button->spriteState.pressedSprite = paused ? playPressedSprite : pausePressedSprite;
  button->spriteState.selectedSprite = nullptr;
  button->spriteState.disabledSprite = nullptr;
  ShowSprite(button, paused ? playHighlightedSprite : pauseHighlightedSprite);
}

void RadioUI::SetLoopAndRandomButtons() {
  Sonavo_Radio_Controller* radio = Sonavo_Radio_Controller::Instance;
  if (!radio) return;
  // Only the resting image is swapped; the sprites in spriteState are read and left in place for
  // the next toggle.
  ShowMode(Get(loopButton, *this), radio->isLoop);
  ShowMode(Get(randomButton, *this), radio->isRandom);
}
