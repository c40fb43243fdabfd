#pragma once
// Where each clip name's sound comes from: a WAV or OGG file of that name under Assets/Audio/
// when there is one (a recording replaces the synth), else a synth patch (Data/Audio/Sounds/)
// or a song (Data/Audio/Songs/). Render is const and may run on a worker thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Audio/Synth/Song.h"
#include "Engine/Audio/Synth/SynthPatch.h"

namespace zeve {

class ClipLibrary {
 public:
  // Reads every description file; remembers the folder holding replacement files.
  void Load(const std::filesystem::path& dataFolder, const std::filesystem::path& assetFolder);
  void AddPatchText(const std::string& json, const std::string& where = "text") {
    patches_.AddText(json, where);
    patches_.Finish();
  }
  void AddSongText(const std::string& json, const std::string& where = "text") { songs_.AddText(json, where); }
  void SetAssetFolder(const std::filesystem::path& folder) { assetFolder_ = folder; }

  bool Has(const std::string& name) const;
  // The replacement file for a clip, or an empty path.
  std::filesystem::path FileFor(const std::string& name) const;
  // Synthesised clips are rendered on demand; this says whether Render will be slow.
  bool IsSynth(const std::string& name) const { return FileFor(name).empty() && (patches_.Find(name) || songs_.Find(name)); }
  // Length at the given rate without rendering a synth (a file is decoded). -1 when unknown.
  std::int64_t Frames(const std::string& name, int sampleRate) const;
  // What a rendered copy of the clip is keyed by: a song's description; empty for clips that
  // are not worth keeping (files, short sounds).
  std::string CacheDescription(const std::string& name) const;
  static constexpr float kCachedPatchSeconds = 4;
  // Stereo interleaved samples at the rate; false (logged) when the clip cannot be made.
  bool Render(const std::string& name, int sampleRate, std::vector<float>& pcm) const;
  // Synthesised clips can also be handed over unscaled, a song a piece at a time (see
  // SongRenderer::RenderPieces) and a patch whole; false for a file.
  bool RendersInPieces(const std::string& name) const { return IsSynth(name); }
  bool RenderPieces(const std::string& name, int sampleRate,
                    const std::function<void(std::int64_t first, const float* samples, std::int64_t frames)>& sink,
                    float& gain) const;

  const SynthPatchBook& Patches() const { return patches_; }
  const SongBook& Songs() const { return songs_; }

 private:
  SynthPatchBook patches_;
  SongBook songs_;
  std::filesystem::path assetFolder_;
};

// Decodes a WAV (or, with the sound device open, OGG) file to stereo float at the rate.
bool DecodeAudioFile(const std::filesystem::path& file, int sampleRate, std::vector<float>& pcm);

}  // namespace zeve
