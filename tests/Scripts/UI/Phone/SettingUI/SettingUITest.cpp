// The settings app as the interface scene lays it out, over the window piece of a test world:
// the fit limits of zoom, size and task bar, the keys with the app closed, the full-screen lock,
// the long press, the frame-rate list, the language rows and the volume rows.
#include "Scripts/UI/Phone/SettingUI/SettingUI.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/InputTestFeeder.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Audio/SonavoVolume.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Tessarets/EmployeeData/NewEmployEmployeeData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/CustomUI/LongClickButton.h"
#include "Scripts/UI/Phone/CafeInfo/CafeInfoUI.h"
#include "support/InputScript.h"
#include "support/SceneObject.h"
#include "support/WindowWorld.h"

namespace {

using Controller::PlayerInputManager;
using UI::SettingUI;

// Sets the settings app up under a 1920x1080 canvas and drives it through buttons, toggles,
// sliders and keys, then reads the result back from the window, the UI scale, the phone, the
// preferences and the app's own texts. The constructor runs anew for each test, leaving the task
// bar at 47 and the sound recorder emptied, so a test counts just the sounds it causes. Buttons
// are pressed by invoking their events, which can be checked at once, while keys, holds and the
// open and close movements need frames stepped first.
class SettingsAppTest : public ::testing::Test, public zeve::test::WindowWorld {
 protected:
  SettingsAppTest() {
    Audio().ShippedTexts();
    zeve::Localization::SetLanguage("en");
    Create("SoundPlayer").AddComponent<SonavoPlaySound>();
    volume = &Create("Volume").AddComponent<SonavoVolume>();
    input = &Create("Input").AddComponent<PlayerInputManager>();
    zeve::UISystem::SetScreenSize(1920, 1080);
    zeve::GameObject& root = Create("SettingsCanvas");
    zeve::RectTransform::Ensure(root);
    root.AddComponent<zeve::Canvas>();
    zeve::GameObject* go = zeve::SceneManager::Instantiate(zeve::test::SceneObject("SettingUI"), &root);
    app = go ? go->GetComponent<SettingUI>() : nullptr;
    Strip();
    // Saved and current height both start at 47, the number the key test and the long-press test
    // count from.
    window->savedtaskbarHeight = window->taskbarHeight = 47;
    Step();
    // Drops whatever sounds the setup posted, so that a later Posts(...) of 1 means one sound from
    // the test itself.
    recorder().Clear();
  }
  // A fatal assertion returns from the function it stands in, which a constructor does not allow,
  // so the null check waits until here. When it fails, the test body is not run.
  void SetUp() override { ASSERT_NE(app, nullptr); }

  template <class T>
  T* Of(zeve::SceneRef<T>& ref) {
    // The app is passed as the owner of the reference. Press, Shown and Field dereference the
    // result unchecked, so they need a field that the scene has filled.
    return ref.Get(*app);
  }
  void Press(zeve::SceneRef<CustomButton>& ref) { Of(ref)->onClick.Invoke(); }
  std::string Shown(zeve::SceneRef<zeve::Text>& ref) { return Of(ref)->text(); }
  std::string Field() { return Of(app->taskbarInputField)->text(); }
  // Key words as in InputScript and "f:N" for N frames; the keys reach the hub in the next frame.
  void Keys(const std::string& script) {
    std::istringstream words(script);
    std::string w;
    while (words >> w) {
      // The prefix is three characters long, so "+k:e" hands "e" to ParseKey. A key word steps no
      // frame itself: "+k:e -k:e" queues the press and the release together.
      if (w.rfind("+k:", 0) == 0) feeder.KeyDown(zeve::test::ParseKey(w.substr(3)));
      else if (w.rfind("-k:", 0) == 0) feeder.KeyUp(zeve::test::ParseKey(w.substr(3)));
      else if (w.rfind("f:", 0) == 0) Step(std::stoi(w.substr(2)));
      else ADD_FAILURE() << "unknown word " << w;
    }
    // Without this closing frame the last key words of a script would still be waiting when the
    // caller checks the result.
    Step();
  }

  zeve::InputTestFeeder feeder{zeve::InputTestFeeder::Clock::FrameLoop};
  SonavoVolume* volume = nullptr;
  PlayerInputManager* input = nullptr;
  SettingUI* app = nullptr;
};

// One press moves the zoom by 0.5 and the size by 0.25, and a press that would leave the allowed
// range changes nothing. The limit of each depends on the other: size 1.5 allows zoom 4, and zoom
// 3 allows size 1.75. First case: 2, 2.5, 3, 3.5, 4, then the last two of the six presses are
// refused.
TEST_F(SettingsAppTest, ZoomAndSizeStopWhereTheScreenIsFull) {
  struct Case {
    const char* name;
    float zoom, size;
    bool pressZoom, zoomOut;  // which button, which way
    int presses;
    float zoomAfter, sizeAfter;
    const char* text;
  } const cases[] = {
      {"size 1.5 and task bar 47: the zoom stops at 4", 2, 1.5f, true, false, 6, 4, 1.5f, "4.00"},
      {"zoom in at 5 stays", 5, 0.5f, true, false, 1, 5, 0.5f, "5.00"},
      {"zoom out at 1 stays", 1, 1.5f, true, true, 1, 1, 1.5f, "1.00"},
      {"at zoom 3 the size stops at 1.75", 3, 1.5f, false, false, 3, 3, 1.75f, "1.75"},
      {"at zoom 2 a plus from 2 asks 2.25 and stays 2", 2, 2, false, false, 1, 2, 2, "2.00"},
      {"the size goes down by a quarter", 2, 1.5f, false, true, 1, 2, 1.25f, "1.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Zoom and size are written directly, so every case starts from its own pair and not from
    // where the previous one ended.
    window->initStepToZoom = window->savedInitStepToZoom = c.zoom;
    ui->uiScale = c.size;
    for (int i = 0; i < c.presses; ++i) {
      if (c.pressZoom) Press(c.zoomOut ? app->zoomOut : app->zoomIn);
      else Press(c.zoomOut ? app->uiSizeMinusButton : app->uiSizePlusButton);
    }
    EXPECT_FLOAT_EQ(window->initStepToZoom, c.zoomAfter);
    EXPECT_FLOAT_EQ(ui->uiScale, c.sizeAfter);
    // Checked after refused presses too, so the text has to agree with the value in force and not
    // with the one asked for. It has two decimals: 4 reads "4.00".
    EXPECT_EQ(Shown(c.pressZoom ? app->zoomText : app->uiSizeText), c.text);
  }
}

// At zoom 2 and size 1.5 the bar may be 0 to 616 high. A whole number outside that range is pulled
// to the nearest end, while text that is no whole number leaves the height alone. The rows share
// one window, so the rejected ones after "120" expect 120 again. A trailing "px" is accepted, and
// a number too large for an int is rejected, not clamped: it keeps 300 and does not become 616.
TEST_F(SettingsAppTest, TheTypedTaskBarIsClampedAndOnlyWholeNumbersCount) {
  window->initStepToZoom = 2;
  ui->uiScale = 1.5f;
  struct Case {
    const char* typed;
    float height;
    const char* shown;
  } const cases[] = {{"1000", 616, "616px"}, {"-5", 0, "0px"}, {"120", 120, "120px"}, {"abc", 120, "120px"},
                     {"12.5", 120, "120px"}, {"", 120, "120px"},   {"300px", 300, "300px"}, {"99999999999", 300, "300px"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Of(app->taskbarInputField)->onSubmit.Invoke(c.typed);
    EXPECT_FLOAT_EQ(window->taskbarHeight, c.height);
    // The field is rewritten even after rejected input: "abc" gives way to "120px", the height
    // still in force.
    EXPECT_EQ(Field(), c.shown);
  }
  // The plus stops at the same top.
  window->SetCameraTaskBar(615);
  // The first step takes 615 to 616, and the second finds the bar at its top and leaves it there.
  Of(app->taskbarPlusButton)->onLongClick.Invoke();
  Of(app->taskbarPlusButton)->onLongClick.Invoke();
  EXPECT_FLOAT_EQ(window->taskbarHeight, 616);
  EXPECT_EQ(Field(), "616px");
}

// E and Q change the zoom by 0.5, the same keys with left shift change the size by 0.25, and W and
// S change the bar by 1. The rows build on one another, each undoing the one before it, so their
// order matters. The "f:1" after the shift press gives that press a frame of its own before the
// letter goes down.
TEST_F(SettingsAppTest, TheKeysWorkWithTheAppClosed) {
  ASSERT_TRUE(app->IsClose());
  window->initStepToZoom = window->savedInitStepToZoom = 2;
  ui->uiScale = 1.5f;
  struct Case {
    const char* keys;
    float zoom, size, taskbar;
  } const cases[] = {
      {"+k:e -k:e", 2.5f, 1.5f, 47},
      {"+k:q -k:q", 2, 1.5f, 47},
      {"+k:leftShift f:1 +k:e -k:e -k:leftShift", 2, 1.75f, 47},
      {"+k:leftShift f:1 +k:q -k:q -k:leftShift", 2, 1.5f, 47},
      {"+k:w -k:w", 2, 1.5f, 48},
      {"+k:s -k:s", 2, 1.5f, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    EXPECT_FLOAT_EQ(window->initStepToZoom, c.zoom);
    EXPECT_FLOAT_EQ(ui->uiScale, c.size);
    EXPECT_FLOAT_EQ(window->taskbarHeight, c.taskbar);
  }
  // The texts follow the keys although the app was never opened; after the last row every value is
  // back at its start.
  EXPECT_EQ(Shown(app->zoomText), "2.00");
  EXPECT_EQ(Shown(app->uiSizeText), "1.50");
  EXPECT_EQ(Field(), "47px");
}

TEST_F(SettingsAppTest, FullScreenLocksTheWindowControlsAndTheirKeysUntilItEnds) {
  // Checks both directions with one list of controls, so whatever full screen locks must also be
  // released afterwards. The full-screen toggle itself is checked for being on, not for being
  // locked, since it is the way out.
  auto locked = [&](bool expectLocked) {
    for (auto* ref : {&app->zoomIn, &app->zoomOut, &app->uiSizePlusButton, &app->uiSizeMinusButton})
      EXPECT_EQ(Of(*ref)->IsInteractable(), !expectLocked);
    // The long-press component and the button on the same object are separate switches: the first
    // must be disabled and the second not interactable.
    for (auto* ref : {&app->taskbarPlusButton, &app->taskbarMinusButton}) {
      EXPECT_EQ(Of(*ref)->enabled(), !expectLocked);
      EXPECT_EQ(Of(*ref)->gameObject().GetComponent<CustomButton>()->IsInteractable(), !expectLocked);
    }
    EXPECT_EQ(Of(app->taskbarInputField)->IsInteractable(), !expectLocked);
    EXPECT_EQ(Of(app->LeftSideUIToggle)->IsInteractable(), !expectLocked);
    EXPECT_EQ(Of(app->AlwaysOnTopToggle)->IsInteractable(), !expectLocked);
    EXPECT_EQ(Of(app->fullscreenToggle)->isOn(), expectLocked);
    EXPECT_EQ(Of(app->zoomImage)->sprite(), expectLocked ? app->disableTextBoxSprite : app->normalTextBoxSprite);
  };
  Of(app->fullscreenToggle)->SetIsOn(true);
  Step();
  ASSERT_TRUE(phone->isFullscreenMode);
  locked(true);
  // Read after full screen has begun, so that changes made by the switch itself do not count as
  // changes made by the keys.
  const float zoom = window->initStepToZoom, size = ui->uiScale, bar = window->taskbarHeight;
  // Covers all three: E for the zoom, W for the task bar, shift with E for the size.
  Keys("+k:e -k:e +k:w -k:w +k:leftShift f:1 +k:e -k:e -k:leftShift");
  EXPECT_FLOAT_EQ(window->initStepToZoom, zoom);
  EXPECT_FLOAT_EQ(ui->uiScale, size);
  EXPECT_FLOAT_EQ(window->taskbarHeight, bar);
  // Switching the control keys back on (a text field losing the focus) keeps them off in full screen.
  input->SetControlPlayerInput(false);
  input->SetControlPlayerInput(true);
  EXPECT_FALSE(input->zoomInInput->enabled());

  Of(app->fullscreenToggle)->SetIsOn(false);
  Step();
  ASSERT_FALSE(phone->isFullscreenMode);
  locked(false);
  Keys("+k:w -k:w");
  // Compares the current height with the saved one instead of a fixed number, so it does not
  // depend on the height that leaving full screen brings back.
  EXPECT_FLOAT_EQ(window->taskbarHeight, window->savedtaskbarHeight);
  EXPECT_TRUE(input->zoomInInput->enabled());
}

// A hold fires at each full interval and the started rest adds nothing on release: 2.5 intervals
// give 2 steps, not 3. A press shorter than one interval still counts as one step. From 47 the bar
// therefore goes to 49 and then to 50.
TEST_F(SettingsAppTest, ALongPressFiresOncePerIntervalAndATapOnce) {
  app->OpenUI();  // the buttons count their hold only while shown
  Step();
  LongClickButton* plus = Of(app->taskbarPlusButton);
  zeve::PointerEventData pointer;
  struct Case {
    const char* name;
    float heldIntervals;
    int steps;
  } const cases[] = {{"held 2.5 intervals", 2.5f, 2}, {"a tap", 0.2f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for each case, because the height carries over from the one before.
    const float before = window->taskbarHeight;
    plus->OnPointerDown(pointer);
    StepSeconds(plus->requiredHoldDuration * c.heldIntervals, 0.01f);
    plus->OnPointerUp(pointer);
    EXPECT_FLOAT_EQ(window->taskbarHeight, before + static_cast<float>(c.steps));
  }
}

// A change of display rebuilds the list but keeps the rate in use selected. The dropdown stores an
// index, so 60 is value 1 in "30 60 144", and choosing index 2 sets 144.
TEST_F(SettingsAppTest, TheFrameRateListFollowsTheDisplay) {
  auto listed = [&] {
    std::string out;
    for (const zeve::DropdownOption& o : Of(app->fpsDropdown)->options) out += (out.empty() ? "" : " ") + o.text;
    return out;
  };
  EXPECT_EQ(listed(), "30 60");
  window->ChangeDisplay();  // to the 144 Hz display
  Step(3);
  EXPECT_EQ(listed(), "30 60 144");
  EXPECT_EQ(Of(app->fpsDropdown)->value(), 1);  // 60, the rate in use
  Of(app->fpsDropdown)->SetValue(2);
  EXPECT_EQ(window->currentFPS, 144);
}

TEST_F(SettingsAppTest, ALanguageRowChangesTheLanguageFirstAndIsThenTheDisabledOne) {
  ASSERT_EQ(app->languageGroupButtons.size(), 5u);
  // Finds a row by its code, since the order of the rows is not fixed here. An unknown code gives
  // null, which the callers do not check.
  auto row = [&](const std::string& code) -> UI::Setting::LanguageButton* {
    for (auto* r : app->languageGroupButtons)
      if (r->languageGroup.languageCode == code) return r;
    return nullptr;
  };
  app->OpenUI();
  Step();
  EXPECT_FALSE(row("en")->IsInteractable());
  // A row names its language in that language itself, even while English is current.
  EXPECT_EQ(Of(row("ja")->languageNameText)->text(), "日本語");
  // The language and the disabled row are checked straight after the click with no frame between,
  // so both must change within the click.
  row("ja")->button.Get(*row("ja"))->onClick.Invoke();
  EXPECT_EQ(zeve::Localization::CurrentLanguageCode(), "ja");
  EXPECT_FALSE(row("ja")->IsInteractable());
  for (const char* other : {"en", "zh-CN", "zh-TW", "ru"}) EXPECT_TRUE(row(other)->IsInteractable()) << other;
}

TEST_F(SettingsAppTest, TheNextHiringCandidateIsNamedInTheLanguageChosen) {
  ShippedCatalogue();
  auto* candidate = A<Tessarets::EmployeeData::NewEmployEmployeeData>("NewEmployEmployeeData");
  ASSERT_NE(candidate, nullptr);
  ASSERT_FALSE(candidate->nameList.empty());
  Manager<EmployeeManager>().newEmployEmployeeData = candidate;
  std::string ja;
  // Gathers the Japanese form of every candidate name that has one. The bars on both sides make
  // the later search match a whole name and not a piece of a longer one.
  for (const zeve::LocalizedString& n : candidate->nameList) {
    std::string text;
    if (zeve::Localization::TryGet(n.mTerm, "ja", text)) ja += "|" + text + "|";
  }
  // A known wrong name first, so that the test can pass only if the language change picks a new
  // one.
  candidate->SetNewEmployeeName("nobody");
  for (auto* r : app->languageGroupButtons)
    if (r->languageGroup.languageCode == "ja") r->ChangeLanguage();
  const std::string name = candidate->employEmployee.employeeName;
  EXPECT_NE(ja.find("|" + name + "|"), std::string::npos) << name;
}

// Muting stores the old value beside the flag: from 75, the volume becomes 0, isMute 1 and
// muteValue 75, and a second click brings 75 back. The default of -1 in GetInt tells a missing key
// from a stored 0.
TEST_F(SettingsAppTest, MutingAndDraggingAVolume) {
  UI::Setting::VolumeSlider& master = app->masterVolume;
  zeve::Slider* slider = master.slider.Get(*app);
  zeve::Image* icon = master.buttonImage.Get(*app);
  ASSERT_FLOAT_EQ(slider->value(), 75);
  EXPECT_FALSE(zeve::Prefs::HasKey("MasterVolume-volume"));  // bound without a write (nor a sound)

  master.button.Get(*app)->onClick.Invoke();  // mute
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_EQ(icon->sprite(), master.volumeOffSprite);
  EXPECT_EQ(Posts("Play_UI_Limit"), 1);
  EXPECT_EQ(zeve::Prefs::GetInt("MasterVolume-volume", -1), 0);
  EXPECT_EQ(zeve::Prefs::GetInt("MasterVolume-isMute", -1), 1);
  EXPECT_EQ(zeve::Prefs::GetInt("MasterVolume-muteValue", -1), 75);
  master.button.Get(*app)->onClick.Invoke();  // back
  EXPECT_FLOAT_EQ(slider->value(), 75);
  EXPECT_EQ(icon->sprite(), master.volumeOnSprite);
  EXPECT_EQ(zeve::Prefs::GetInt("MasterVolume-isMute", -1), 0);

  // Dragged to 0 and never muted by its icon: muted too, and the icon then leaves it at 0.
  UI::Setting::VolumeSlider& music = app->musicVolume;
  zeve::Slider* musicSlider = music.slider.Get(*app);
  recorder().Clear();
  musicSlider->SetValue(0);
  EXPECT_TRUE(volume->musicKey.isMute);
  EXPECT_EQ(Posts("Play_UI_Limit"), 1);
  EXPECT_EQ(music.buttonImage.Get(*app)->sprite(), music.volumeOffSprite);
  // This click clears the mute flag but has no earlier value to return to, so the slider stays at
  // 0. The icon stays "off" as well: it goes by the value, not by the flag.
  music.button.Get(*app)->onClick.Invoke();
  EXPECT_FLOAT_EQ(musicSlider->value(), 0);
  EXPECT_FALSE(volume->musicKey.isMute);
  EXPECT_EQ(music.buttonImage.Get(*app)->sprite(), music.volumeOffSprite);
  recorder().Clear();
  // The limit sound belongs to both ends of the slider, 100 as well as 0.
  musicSlider->SetValue(100);
  EXPECT_EQ(Posts("Play_UI_Limit"), 1);
  EXPECT_EQ(music.buttonImage.Get(*app)->sprite(), music.volumeOnSprite);

  zeve::Slider* rain = app->rainAmbientVolume.slider.Get(*app);
  ASSERT_FLOAT_EQ(rain->value(), 0);
  // An ambient sound starts when its volume leaves 0 and stops when it returns there, with one
  // post for each.
  rain->SetValue(30);
  EXPECT_EQ(Posts("Play_Rain"), 1);
  rain->SetValue(0);
  EXPECT_EQ(Posts("Stop_Rain"), 1);
  EXPECT_FALSE(volume->rainKey.isLoaded);
}

// The loop runs 11 frames with 10 values each, 110 changes in all, yet at most 11 writes are
// allowed. In the last frame the values run from 100 to 109, and the stored result is 100, the
// slider's top.
TEST_F(SettingsAppTest, ADragWritesThePreferencesOnceAFrame) {
  zeve::Slider* slider = app->musicVolume.slider.Get(*app);
  const long before = zeve::Prefs::WriteCount();
  int frames = 0;
  // Ten steps of the slider in each frame, as a fast drag gives.
  for (int v = 0; v <= 100; v += 10) {
    // The values are set from inside the frame, in its late hook, and the hook is removed after
    // one step; otherwise each later frame would replay the earlier ones as well.
    auto once = zeve::Runtime::LateHook().Add([&, v] {
      for (int i = 0; i < 10; ++i) slider->SetValue(static_cast<float>(v) + static_cast<float>(i));
    });
    Step();
    zeve::Runtime::LateHook().Remove(once);
    ++frames;
  }
  EXPECT_LE(zeve::Prefs::WriteCount() - before, frames);
  EXPECT_EQ(zeve::Prefs::GetInt("MusicVolume-volume", -1), 100);
  // Drops the values held in memory, so the last check proves that the final one reached the file.
  zeve::Prefs::Reload();  // from the file
  EXPECT_EQ(zeve::Prefs::GetInt("MusicVolume-volume", -1), 100);
}

TEST_F(SettingsAppTest, OpensAndClosesByScaleAndGoesBackToThePhoneGrid) {
  phone->settingUIApp = app;
  phone->OpenAppFromCafe(app);
  StepSeconds(1);
  EXPECT_FALSE(app->IsClose());
  EXPECT_TRUE(phone->isOpenApp);
  // Closing takes time: right after the call the app is only on its way, and IsClose holds once
  // the movement has ended. The phone stays open throughout; just its app flag is cleared.
  phone->CloseUIApp();
  EXPECT_TRUE(app->IsCloseUnderWay());
  StepSeconds(0.5f);
  EXPECT_TRUE(app->IsClose());
  EXPECT_FALSE(phone->isOpenApp);  // back on the grid
  EXPECT_TRUE(phone->isOpen);
}

}  // namespace

namespace {

// While the stream page is up, the app counts as closed and isOpenLiveStream is what remembers
// that it is still in use. The inner back button is visible only during that time.
TEST_F(SettingsAppTest, TheLiveStreamPageStandsInTheAppsPlaceUntilTheInnerBackOrAFridge) {
  auto& stream = Add<UI::CafeInfoUI>("Stream");
  zeve::GameObject& page = Create("Page", &stream.gameObject());
  stream.panel = &page;
  app->streamUI = &stream;
  auto& back = Add<CustomButton>("InnerBack");
  phone->innerBackButton = &back;
  phone->settingUIApp = app;
  // Hidden by hand first, so that its being active later can only come from OpenLiveStream.
  back.gameObject().SetActive(false);
  app->OpenUI();
  StepSeconds(0.5f);

  app->OpenLiveStream();
  StepSeconds(0.5f);
  EXPECT_TRUE(app->isOpenLiveStream);
  EXPECT_TRUE(app->IsClose());
  EXPECT_FALSE(stream.IsClose());
  EXPECT_TRUE(back.gameObject().activeSelf());
  back.onClick.Invoke();  // the inner back leads back to the general page
  StepSeconds(0.5f);
  EXPECT_FALSE(app->isOpenLiveStream);
  EXPECT_TRUE(stream.IsClose());
  EXPECT_FALSE(app->IsClose());
  EXPECT_FALSE(back.gameObject().activeSelf());
  EXPECT_TRUE(Of(app->generalPage)->activeSelf());

  app->OpenLiveStream();
  // No frame is stepped between this call and the checks: the fridge must close the stream page at
  // once, even while it is still opening.
  phone->OpenStorageUIFromFridge();  // the fridge first closes the live-stream page
  EXPECT_FALSE(app->isOpenLiveStream);
  EXPECT_TRUE(stream.IsClose());
}

}  // namespace
