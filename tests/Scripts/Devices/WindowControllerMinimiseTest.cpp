/*
 * Checks that minimising the window mutes the master volume and that the held level returns once,
 * when focus does.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Platform/Window.h"
#include "Scripts/Audio/SonavoVolume.h"
#include "Scripts/Devices/WindowController.h"
#include "tests/Scripts/Audio/AudioWorld.h"

namespace zeve::test {

TEST(WindowControllerMinimise, MutesTheMasterUntilFocusReturns) {
  AudioWorld w;
  SonavoVolume& volume = w.Create("Volume").AddComponent<SonavoVolume>();
  WindowController& window = w.Create("Camera").AddComponent<WindowController>();
  w.Step();
  volume.SetVolume(SoundType::Master, 70);
  window.MinimizeWindow();
  EXPECT_EQ(Window::requests().minimises, 1);
  EXPECT_FLOAT_EQ(volume.GetVolume(SoundType::Master), 0);
  EXPECT_FLOAT_EQ(window.tempSoundVolume, 70);
  // Losing focus must not restore the level: only a gain of focus gives the held 70 back.
  window.OnApplicationFocus(false);
  EXPECT_FLOAT_EQ(volume.GetVolume(SoundType::Master), 0);
  window.OnApplicationFocus(true);
  EXPECT_FLOAT_EQ(volume.GetVolume(SoundType::Master), 70);
  // -1 marks that nothing is held; 0 could not, since it is a real volume level.
  EXPECT_FLOAT_EQ(window.tempSoundVolume, -1);
  volume.SetVolume(SoundType::Master, 30);
  window.OnApplicationFocus(true);  // nothing held: the level stays
  EXPECT_FLOAT_EQ(volume.GetVolume(SoundType::Master), 30);
}

}  // namespace zeve::test
