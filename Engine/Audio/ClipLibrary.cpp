/*
 * Finds a sound by name and delivers it as interleaved stereo float samples at the rate asked for.
 * A name can stand for an audio file in the asset folder, a synth patch or a song; Frames and
 * Render try them in that order, so a file replaces a described sound of the same name. Load comes
 * first, since it sets the asset folder and fills the patch and song tables the other methods
 * search.
 */
#include "Engine/Audio/ClipLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "Engine/Audio/Synth/SongRenderer.h"
#include "Engine/Audio/Synth/SynthRenderer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {

namespace {

// A folder that cannot be opened gives an empty list, because the error code stops the iterator
// from throwing. Sorting makes the load order independent of the directory's own order.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Converts whatever SDL decoded into stereo float at the rate.
bool Convert(const Uint8* data, Uint32 bytes, const SDL_AudioSpec& spec, int rate, std::vector<float>& pcm) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, rate) < 0) return false;
  // SDL converts in place, so the buffer must hold the input times len_mult, the largest size
  // reached on the way. Working on a copy also leaves the caller's data untouched.
  std::vector<Uint8> buf(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::copy(data, data + bytes, buf.begin());
  cvt.buf = buf.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
  // len_cvt is set only by a conversion that ran; otherwise the input size counts.
  const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
  // Rounds down to whole stereo frames: 4000 bytes are 1000 floats or 500 frames, and 1001 floats
  // would be cut to 1000.
  pcm.resize(outBytes / sizeof(float) / 2 * 2);
  std::copy_n(reinterpret_cast<const float*>(buf.data()), pcm.size(), pcm.begin());
  return true;
}

}  // namespace

// WAV files go through SDL alone and need no open device. Other formats go through SDL_mixer,
// which decodes to the device's format, so that format is queried first and described to Convert
// as the source.
bool DecodeAudioFile(const std::filesystem::path& file, int rate, std::vector<float>& pcm) {
  const std::string path = file.string();
  if (file.extension() == ".wav") {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &len)) {
      Log::Error("Audio: cannot read " + path + ": " + SDL_GetError());
      return false;
    }
    const bool ok = Convert(data, len, spec, rate, pcm);
    // Convert has copied the samples, so SDL's buffer is freed whether or not it succeeded.
    SDL_FreeWAV(data);
    if (!ok) Log::Error("Audio: cannot convert " + path + ": " + SDL_GetError());
    return ok;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels)) {
    Log::Error("Audio: " + path + " can only be read with the sound device open; use a WAV file instead");
    return false;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::Error("Audio: cannot read " + path + ": " + Mix_GetError());
    return false;
  }
  SDL_AudioSpec spec{};
  spec.freq = freq;
  spec.format = format;
  spec.channels = static_cast<Uint8>(channels);
  const bool ok = Convert(chunk->abuf, chunk->alen, spec, rate, pcm);
  Mix_FreeChunk(chunk);
  if (!ok) Log::Error("Audio: cannot convert " + path + ": " + SDL_GetError());
  return ok;
}

void ClipLibrary::Load(const std::filesystem::path& dataFolder, const std::filesystem::path& assetFolder) {
  assetFolder_ = assetFolder;
  std::string text;
  for (const auto& f : JsonFiles(dataFolder / "Sounds"))
    if (ReadFileBytes(f, text)) patches_.AddText(text, f.filename().string());
  patches_.Finish();
  for (const auto& f : JsonFiles(dataFolder / "Songs"))
    if (ReadFileBytes(f, text)) songs_.AddText(text, f.filename().string());
}

// Empty when there is no such file. A name like "ui/click" is never looked up on disk, but may
// still be a patch or song. If both formats exist, the .wav is taken.
std::filesystem::path ClipLibrary::FileFor(const std::string& name) const {
  if (assetFolder_.empty() || name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    return {};
  for (const char* ext : {".wav", ".ogg"}) {
    std::error_code ec;
    auto p = assetFolder_ / (name + ext);
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

bool ClipLibrary::Has(const std::string& name) const {
  return !FileFor(name).empty() || patches_.Find(name) || songs_.Find(name);
}

// Counts stereo frames, hence the division by 2. A file is decoded in full just to be counted, so
// this can be slow; -1 means an unknown name or an unreadable file.
std::int64_t ClipLibrary::Frames(const std::string& name, int rate) const {
  if (auto file = FileFor(name); !file.empty()) {
    std::vector<float> pcm;
    return DecodeAudioFile(file, rate, pcm) ? static_cast<std::int64_t>(pcm.size() / 2) : -1;
  }
  if (const SynthPatch* p = patches_.Find(name)) return SynthRenderer::Frames(*p, rate);
  if (const Song* s = songs_.Find(name)) return SongRenderer::Frames(*s, rate);
  return -1;
}

// An empty result means there is nothing to cache: a file, a short patch or an unknown name. The
// prefix keeps a song and a patch with equal descriptions apart.
std::string ClipLibrary::CacheDescription(const std::string& name) const {
  if (!FileFor(name).empty()) return {};
  if (const Song* s = songs_.Find(name)) return "song\n" + s->description;
  // Long loops (ambience) are kept too; short sounds render in a moment.
  const SynthPatch* p = patches_.Find(name);
  return p && p->seconds >= kCachedPatchSeconds ? "patch" + p->description : std::string();
}

// An unknown name is logged here, while Has and Frames answer it silently.
bool ClipLibrary::Render(const std::string& name, int rate, std::vector<float>& pcm) const {
  if (auto file = FileFor(name); !file.empty()) return DecodeAudioFile(file, rate, pcm);
  if (const SynthPatch* p = patches_.Find(name)) {
    pcm = SynthRenderer::Render(*p, rate);
    return true;
  }
  if (const Song* s = songs_.Find(name)) {
    pcm = SongRenderer::Render(*s, rate);
    return true;
  }
  Log::Error("Audio: no sound \"" + name + "\": add Assets/Audio/" + name + ".wav or describe it under Data/Audio/Sounds/");
  return false;
}

// A patch arrives at the sink as one piece starting at frame 0, a song in the pieces SongRenderer
// makes. The patch samples passed on are unscaled, with the factor in gain. For a song, gain is
// set only after the last piece, so the sink must not rely on it.
bool ClipLibrary::RenderPieces(const std::string& name, int rate,
                               const std::function<void(std::int64_t, const float*, std::int64_t)>& sink,
                               float& gain) const {
  if (!RendersInPieces(name)) return false;
  if (const SynthPatch* p = patches_.Find(name)) {
    const std::vector<float> pcm = SynthRenderer::RenderUnscaled(*p, rate, gain);
    // The samples live in a local vector, so the sink must use or copy them before it returns.
    sink(0, pcm.data(), static_cast<std::int64_t>(pcm.size() / 2));
    return true;
  }
  // Find is dereferenced unchecked, which relies on RendersInPieces having accepted only names
  // that are a patch or a song.
  gain = SongRenderer::RenderPieces(*songs_.Find(name), rate, sink);
  return true;
}

}  // namespace zeve
