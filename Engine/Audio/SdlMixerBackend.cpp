/*
 * Opens the sound device and lets its audio thread pull the mix through the Fill hook. Open sets
 * mixer_ before installing the hook, and Close removes the hook before it shuts the device and
 * clears mixer_, so Fill runs only between the two. Fill writes silence while suspended, which
 * also leaves the voices where they are.
 */
#include "Engine/Audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Audio/SoftMixer.h"
#include "Engine/Core/Log.h"

namespace zeve {

namespace {
// Keeps a pile-up of sounds from clipping: untouched below 0.8, bent smoothly toward 1 above.
float SoftLimit(float x) {
  const float a = std::fabs(x);
  // A sum of 1.0 comes out as 0.8 + 0.2 * tanh(1), about 0.95, and the sign is put back by
  // copysign.
  if (a <= 0.8f) return x;
  return std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
}
}  // namespace

bool SdlMixerBackend::Open(SoftMixer& mixer) {
  if (opened_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + ")");
      return false;
    }
    // Only a subsystem started here is shut down here, both in Close and when the device fails to
    // open.
    ownsSubsystem_ = true;
  }
  // Float stereo at the mixer's rate; SDL converts for the card if it wants something else.
  if (Mix_OpenAudioDevice(mixer.SampleRate(), AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    Log::Warning(std::string("Audio: cannot open the sound device (") + Mix_GetError() + ")");
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  mixer_ = &mixer;
  opened_ = true;
  Mix_HookMusic(&SdlMixerBackend::Fill, this);
  Log::Info(std::string("Audio: playing through ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
  return true;
}

void SdlMixerBackend::Close() {
  if (!opened_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  opened_ = false;
  ownsSubsystem_ = false;
  mixer_ = nullptr;
}

void SdlMixerBackend::Fill(void* self, Uint8* stream, int len) {
  auto* me = static_cast<SdlMixerBackend*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  // len is in bytes, and a stereo float frame takes 8 of them.
  const int frames = len / static_cast<int>(sizeof(float) * 2);
  if (me->suspended_ || !me->mixer_) {
    std::memset(stream, 0, static_cast<size_t>(len));
    return;
  }
  me->mixer_->Mix(out, frames);
  for (int i = 0; i < frames * 2; ++i) out[i] = SoftLimit(out[i]);
}

}  // namespace zeve
