#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Audio/SdlMixerBackend.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Audio/Sonavo_Radio_Controller.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Radio/SongButton.h"
#include "Scripts/UI/Phone/CafeInfo/CafeInfoUI.h"
#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"
#include "Scripts/UI/Phone/RadioUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Engine/UI/UIFixture.h"
#include "support/SceneObject.h"

namespace zeve::test {
namespace {

using Index = std::pair<int, int>;

// The radio app as the interface scene lays it out, over the café radio on the recording back end.
class RadioUITest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    Audio().ShippedTexts();
    Localization::SetLanguage("en");
    radio = &Spawn<Sonavo_Radio_Controller>("Sonavo_Radio_Controller");
    GameObject* go = SceneManager::Instantiate(SceneObject("RadioUI"), root);
    ASSERT_NE(go, nullptr);
    app = go->GetComponent<RadioUI>();
    ASSERT_NE(app, nullptr);
    Frame();
  }
  // One frame of `ms`: the audio clock moves, the frame runs, the engine's reports go out.
  void Frame(double ms = 1000.0 / 60.0, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      recorder().AdvanceMs(ms);
      Step();
      RenderAudioFrame();
      UISystem::Update();
    }
  }
  void Open() {
    app->OpenUI();
    Frame(1000.0 / 60.0, 20);  // past the fade
  }
  Index Current() const {
    Index i;
    radio->GetCurrentIndex(i.first, i.second);
    return i;
  }
  std::vector<Index> Shown() const {
    std::vector<Index> rows;
    for (const auto& ref : app->songButtons)
      if (ref && ref->gameObject().activeSelf()) rows.emplace_back(ref->songProperty.radioIndex, ref->songProperty.songIndex);
    return rows;
  }
  std::vector<Index> Marked() const {
    std::vector<Index> rows;
    for (const auto& ref : app->songButtons)
      if (ref && ref->currentSongImage.Get(*ref)->activeSelf()) rows.emplace_back(ref->songProperty.radioIndex, ref->songProperty.songIndex);
    return rows;
  }
  int Seeks() const { return recorder().Count(AudioCall::Kind::Seek); }
  int AllPosts() const { return recorder().Count(AudioCall::Kind::Post); }
  template <class T>
  T* Get(SceneRef<T>& ref) {
    return ref.Get(*app);
  }
  static const Sprite* Shows(CustomButton* b) { return dynamic_cast<Image*>(b->targetGraphic())->sprite(); }

  Sonavo_Radio_Controller* radio = nullptr;
  RadioUI* app = nullptr;
};

TEST(SongButtonTest, LengthsReadAsMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{185, "3 : 05"}, {45, "0 : 45"}, {0, "0 : 00"}, {600, "10 : 00"}, {-3, "0 : 00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SongButton::FormatDuration(seconds), text) << seconds;
}

TEST_F(RadioUITest, SetsUpOneRowPerSongAndTheStationChoiceWithoutChangingTheSong) {
  ASSERT_TRUE(app->IsSetUp());
  auto* dropdown = Get(app->radioStationDropdown);
  ASSERT_EQ(dropdown->options.size(), 5u);
  EXPECT_EQ(dropdown->options[0].term, "RadioApp/All");
  EXPECT_EQ(dropdown->options[2].term, "RadioApp/Lofi");
  EXPECT_EQ(dropdown->options[4].term, "RadioApp/CozyZeve");
  EXPECT_EQ(dropdown->value(), 0);
  const std::vector<Index> all = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};
  EXPECT_EQ(Shown(), all);
  SongButton* row = app->songButtons[3].get();
  EXPECT_EQ(row->songName.Get(*row)->text(), "Rain on Glass");
  EXPECT_EQ(row->songDuration.Get(*row)->text(), "1 : 06");
  // The set-up chose nothing: the radio still plays its first song, posted once.
  EXPECT_EQ(Current(), Index(0, 0));
  EXPECT_EQ(AllPosts(), 1);
  EXPECT_EQ(Marked(), std::vector<Index>{Index(0, 0)});
  EXPECT_EQ(Get(row->songBox)->sprite(), row->unselectedSong);
  SongButton* first = app->songButtons[0].get();
  EXPECT_EQ(first->songBox.Get(*first)->sprite(), first->selectedSong);
}

TEST_F(RadioUITest, StationChoiceShowsItsRowsAndStartsItsSong) {
  Open();
  auto* dropdown = Get(app->radioStationDropdown);
  struct Case {
    int choice;
    std::vector<Index> shown;
    bool starts;
    Index playing;  // {-1, -1}: any song
  } const cases[] = {
      {2, {{1, 0}, {1, 1}}, true, {1, 0}},
      {2, {{1, 0}, {1, 1}}, false, {1, 0}},  // the choice shown already: nothing changes
      {0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}, true, {-1, -1}},
      {4, {{3, 0}, {3, 1}}, true, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    const Index before = Current();
    const int posts = AllPosts();
    dropdown->SetValue(c.choice);
    Frame();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(AllPosts() - posts, c.starts ? 1 : 0);
    if (c.playing.first >= 0) {
      EXPECT_EQ(Current(), c.playing);
    } else {
      EXPECT_NE(Current(), before) << "a random other song";
    }
    EXPECT_EQ(Marked(), std::vector<Index>{Current()});
  }
  EXPECT_FALSE(radio->isAll);
}

TEST_F(RadioUITest, SkippingWrapsOverEveryStationOrWithinTheChosenOne) {
  Open();
  struct Case {
    int choice;
    Index from;
    bool next;
    Index to;
  } const cases[] = {
      {0, {3, 1}, true, {0, 0}}, {4, {3, 1}, true, {3, 0}}, {0, {0, 0}, false, {3, 1}}, {2, {1, 0}, false, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choice << (c.next ? " next" : " previous"));
    Get(app->radioStationDropdown)->SetValueWithoutNotify(c.choice);
    app->ChangeStation(c.choice);
    Frame();
    app->songButtons[static_cast<size_t>(c.from.first * 2 + c.from.second)]->PlaySongOnClick();
    Frame();
    ASSERT_EQ(Current(), c.from);
    c.next ? Get(app->nextButton)->onClick.Invoke() : Get(app->previousButton)->onClick.Invoke();
    Frame();
    EXPECT_EQ(Current(), c.to);
    EXPECT_EQ(Marked(), std::vector<Index>{c.to});
    Frame();
    EXPECT_EQ(Get(app->songText)->text(), radio->radios[static_cast<size_t>(c.to.first)].radioSongs[static_cast<size_t>(c.to.second)].songName);
  }
}

TEST_F(RadioUITest, LoopAndRandomExcludeEachOther) {
  Open();
  CustomButton* loop = Get(app->loopButton);
  CustomButton* random = Get(app->randomButton);
  struct Step {
    CustomButton* press;
    bool loopOn, randomOn;
  } const steps[] = {{loop, true, false}, {random, false, true}, {loop, true, false}, {loop, false, false},
                     {random, false, true}, {random, false, false}};
  for (const Step& s : steps) {
    s.press->onClick.Invoke();
    EXPECT_EQ(radio->isLoop, s.loopOn);
    EXPECT_EQ(radio->isRandom, s.randomOn);
    EXPECT_EQ(Shows(loop), s.loopOn ? loop->spriteState.highlightedSprite : loop->spriteState.pressedSprite);
    EXPECT_EQ(Shows(random), s.randomOn ? random->spriteState.highlightedSprite : random->spriteState.pressedSprite);
  }
}

TEST_F(RadioUITest, TheFramesNeverSeekAndADragSeeksToItsFraction) {
  Open();
  auto* slider = Get(app->songSlider);
  const int seeks = Seeks();
  Frame(100.0, 600);  // a minute of the 65-second song
  EXPECT_EQ(Seeks(), seeks);
  EXPECT_EQ(Current(), Index(0, 0));
  EXPECT_NEAR(slider->value(), 60.0f / 65.0f, 0.02f);
  EXPECT_EQ(Get(app->songText)->text(), "Late Table");
  slider->SetValue(0.5f);  // what a drag raises
  ASSERT_EQ(Seeks(), seeks + 1);
  EXPECT_NEAR(recorder().Calls().back().value, radio->currentSongDuration * 0.5, 1.0);
}

TEST_F(RadioUITest, WithNoDurationTheSliderRestsAtTheStartAndADragSeeksNothing) {
  Open();
  Frame(100.0, 100);
  auto* slider = Get(app->songSlider);
  ASSERT_GT(slider->value(), 0.0f);
  radio->currentSongDuration = 0;  // the frame between two songs
  Frame();
  EXPECT_EQ(slider->value(), 0.0f);
  const int seeks = Seeks();
  slider->SetValue(0.5f);
  EXPECT_EQ(Seeks(), seeks);
  EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(RadioUITest, PauseAndPlaySwapTheButtonsLooks) {
  Open();
  CustomButton* play = Get(app->playButton);
  EXPECT_EQ(Shows(play), app->pauseHighlightedSprite) << "playing offers the pause";
  play->onClick.Invoke();
  EXPECT_TRUE(radio->isPause);
  EXPECT_EQ(recorder().Count(AudioCall::Kind::Pause), 1);
  EXPECT_EQ(Shows(play), app->playHighlightedSprite);
  EXPECT_EQ(play->spriteState.highlightedSprite, app->playHighlightedSprite);
  EXPECT_EQ(play->spriteState.pressedSprite, app->playPressedSprite);
  EXPECT_EQ(play->spriteState.selectedSprite, nullptr);
  play->onClick.Invoke();
  EXPECT_FALSE(radio->isPause);
  EXPECT_EQ(recorder().Count(AudioCall::Kind::Resume), 1);
  EXPECT_EQ(Shows(play), app->pauseHighlightedSprite);
  EXPECT_EQ(play->spriteState.pressedSprite, app->pausePressedSprite);
  // A song the player starts while paused plays, and the button follows it.
  play->onClick.Invoke();
  app->songButtons[5]->PlaySongOnClick();
  Frame();
  EXPECT_EQ(Shows(play), app->pauseHighlightedSprite);
}

TEST_F(RadioUITest, TheMarksFollowASongTheRadioStartsItself) {
  Open();
  app->CloseUI();
  Frame(1000.0 / 60.0, 20);
  Frame(radio->currentSongDuration + 50.0);  // the song runs out while the app is closed
  Frame();
  ASSERT_EQ(Current(), Index(0, 1));
  EXPECT_EQ(Marked(), std::vector<Index>{Index(0, 1)});
  Open();
  EXPECT_EQ(Get(app->songText)->text(), "Coffee Ring");
}

TEST_F(RadioUITest, TheCafesRadioOpensTheAppFromInsideAnotherApp) {
  Spawn<SonavoPlaySound>("SonavoPlaySound");
  auto* phone = &Manager<UIPhone>();
  GameObject* info = SceneManager::Instantiate(SceneObject("CafeInfo"), root);
  auto* other = info->GetComponent<UI::CafeInfoUI>();
  phone->radioUIApp = app;
  phone->allUI = {other, app};
  Frame();
  phone->OpenUI(true);
  phone->OpenUIApp(other);
  Frame(1000.0 / 60.0, 60);
  ASSERT_FALSE(other->IsClose());
  JunkOpenRadio& jukebox = Add<JunkOpenRadio>("Radio");
  const int sounds = Posts("Play_Kitchen_FrigdeInteract");
  jukebox.OnClickRadio();
  Frame(1000.0 / 60.0, 60);
  EXPECT_TRUE(other->IsClose());
  EXPECT_FALSE(app->IsClose());
  EXPECT_EQ(phone->currentUiApp.get(), app);
  EXPECT_EQ(Posts("Play_Kitchen_FrigdeInteract") - sounds, 1);
  EXPECT_EQ(Marked(), std::vector<Index>{Current()});
}

// The sound-card path with SDL's dummy driver, which takes the mix at the speed of real time.
class RadioUICardTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto engine = std::make_unique<AudioEngine>(std::make_unique<SdlMixerBackend>());
    if (!engine->Initialize()) GTEST_SKIP() << "the sound card path did not open";
    AudioEngine::Install(std::move(engine));
    ShippedTexts();
    radio = &Spawn<Sonavo_Radio_Controller>("Sonavo_Radio_Controller");
    app = SceneManager::Instantiate(SceneObject("RadioUI"), root)->GetComponent<RadioUI>();
    Step();
    app->OpenUI();
  }
  void TearDown() override {
    DropObjects();
    AudioEngine::Uninstall();
  }
  // Runs frames until `done` holds or 20 s of real time have passed.
  template <class Done>
  bool RunUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      UISystem::Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  Sonavo_Radio_Controller* radio = nullptr;
  RadioUI* app = nullptr;
};

TEST_F(RadioUICardTest, TheSliderFollowsARealSongAndADragToTheMiddleLandsThere) {
  zeve::Slider* slider = app->songSlider.Get(*app);
  ASSERT_TRUE(RunUntil([&] { return radio->GetDuration() > 0 && radio->GetCurrentPosition() >= 2; }));
  ASSERT_TRUE(RunUntil([&] { return slider->value() > 0; }));
  EXPECT_NEAR(slider->value(), static_cast<float>(radio->GetCurrentPosition()) / static_cast<float>(radio->GetDuration()), 0.05f);
  const int half = radio->GetDuration() / 2;
  slider->SetValue(0.5f);
  ASSERT_TRUE(RunUntil([&] { return radio->GetCurrentPosition() >= half - 1; }));
  EXPECT_LE(std::abs(radio->GetCurrentPosition() - half), 1);
  ASSERT_TRUE(RunUntil([&] { return slider->value() >= 0.45f; }));
  EXPECT_LT(slider->value(), 0.6f);
}

}  // namespace
}  // namespace zeve::test
