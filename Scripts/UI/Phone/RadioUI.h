#pragma once
// The radio app: the remote for the café radio. It lists every song of every station, picks one
// station or all of them, plays a chosen song, pauses, skips, loops or shuffles, and shows the
// song playing with a slider that seeks. The radio keeps playing while the app is closed, and the
// app keeps no playing state of its own: it redraws from the radio when it opens, after each
// action and whenever a song starts.
//
// Its panel is the interface template `panelTemplate`, copied under the app when it wakes; the
// rows are copies of `songButton` made once under `container`.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Audio/RadioStation.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Dropdown;
class Slider;
class Text;
}  // namespace zeve
class CustomButton;
class SongButton;
class Sonavo_Radio_Controller;

// One station's name as the station choice shows it.
struct RadioStationName {
  RadioStation station = RadioStation::Jazz;
  zeve::LocalizedString name;
};
template <class BasicJsonType>
void from_json(const BasicJsonType& j, RadioStationName& n) {
  if (auto it = j.find("station"); it != j.end()) n.station = it->template get<RadioStation>();
  if (auto it = j.find("name"); it != j.end()) n.name = it->template get<std::string>();
}

class RadioUI : public UI::UIApp {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the panel is in the scene
  std::string songButton;     // template of a row
  zeve::SceneRef<zeve::GameObject> container;
  const zeve::Sprite* playHighlightedSprite = nullptr;
  const zeve::Sprite* playPressedSprite = nullptr;
  const zeve::Sprite* pauseHighlightedSprite = nullptr;
  const zeve::Sprite* pausePressedSprite = nullptr;
  zeve::SceneRef<CustomButton> playButton, randomButton, loopButton, nextButton, previousButton;
  zeve::SceneRef<zeve::Dropdown> radioStationDropdown;
  zeve::SceneRef<zeve::Slider> songSlider;
  zeve::SceneRef<zeve::Text> songText;
  zeve::LocalizedString allText;
  std::vector<RadioStationName> RadioStationsDictionary;
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, songButton, container, playHighlightedSprite, playPressedSprite,
                        pauseHighlightedSprite, pausePressedSprite, playButton, randomButton, loopButton, nextButton,
                        previousButton, radioStationDropdown, songSlider, songText, allText, RadioStationsDictionary)

  std::vector<zeve::Ref<SongButton>> songButtons;  // station order, then song order

  void Awake() override;
  void Start() override;
  void Update() override;
  void OpenUI() override;
  void CloseUI() override { CloseApp(); }

  void ChangeStation(int stationIndex);
  void PauseSong();
  void NextSong();
  void PreSong();
  void SetIsLoop();
  void SetIsRandom();
  // The player moved the slider: seeks to that fraction of the song.
  void GetPercent(float value);

  void SetCurrentSongImage();  // the rows' now-playing marks
  void SetPlayButton();
  void SetLoopAndRandomButtons();
  // The station's name for the choice; the station's own name when the designers gave none.
  std::string StationName(RadioStation station) const;
  bool IsSetUp() const { return setUp_; }

 private:
  // Once per run, as soon as the radio is there: the choice, the rows and the listener.
  void SetUp();
  void BindButtons();
  bool bound_ = false, setUp_ = false;
  zeve::Subscription songStarted_;
  // What the label and the slider show, so a frame writes only when these change.
  int shownRadio_ = -2, shownSong_ = -2, shownPosition_ = -1, shownDuration_ = -1;
};
