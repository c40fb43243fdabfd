/*
 * Gives engine tests a fixed project, two banks and three sounds as JSON text, plus a fixture that
 * feeds them to an AudioEngine and moves its clock by hand. Gains, lengths and names expected by
 * the tests follow from these texts, so a change here can change what they must expect.
 */
#pragma once
// A small audio project for engine tests, played on the recording back end.
#include <memory>
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"

namespace zeve::test {

inline const char* kTestProject = R"({
  "sampleRate": 8000,
  "buses": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": 0.5}, {"name": "UI", "parent": "Master"}],
  "parameters": [
    {"name": "MasterVolume", "min": 0, "max": 100, "default": 100, "targets": [{"bus": "Master", "map": [[0, 0], [100, 1]]}]},
    {"name": "Drag", "min": 0, "max": 20, "default": 0, "targets": [{"event": "Play_Beep", "property": "pitch", "map": [[0, 0], [12, 12]]}]}
  ],
  "states": {"mood": ["calm", "busy"]},
  "switches": {"who": ["cat", "dog"]}
})";

inline const char* kTestBank = R"({
  "name": "Main", "loadAtStart": true, "defaults": {"bus": "UI"},
  "events": {
    "Play_Beep": "beep",
    "Play_Hum": {"clips": "hum", "loop": true, "bus": "Music"},
    "Stop_Hum": {"action": "stop", "target": "Play_Hum", "fadeOutMs": 200},
    "Play_Mood": {"state": {"group": "mood", "cases": {"busy": "beep"}, "default": "hum"}},
    "Play_Who": {"switch": {"group": "who", "cases": {"dog": "beep"}, "default": "hum"}}
  }})";

// Without loadAtStart this bank stays out until a test loads "Song", and Play_Song is refused
// before that.
inline const char* kTestSongBank = R"({"name": "Song", "events": {"Play_Song": {"clips": "tune", "bus": "Music"}}})";

// beep: 1 s; hum: 0.5 s loop; tune: 2 s.
inline const char* kTestSounds = R"({
  "beep": {"seconds": 1.0, "layers": [{"type": "tone", "freq": 440, "length": 0.9}]},
  "hum": {"seconds": 0.5, "loop": true, "layers": [{"type": "noise", "filter": "lowpass", "cutoff": 500}]},
  "tune": {"seconds": 2.0, "layers": [{"type": "notes", "notes": [["C5", 0, 0.5], ["E5", 0.5, 0.5]]}]}
})";

struct RecordedEngine {
  // Points at the object that engine owns, so it is valid only while that engine lives, even after
  // the engine has been moved elsewhere.
  RecordingAudioBackend* backend = nullptr;
  std::unique_ptr<AudioEngine> engine;

  RecordedEngine() {
    auto b = std::make_unique<RecordingAudioBackend>();
    backend = b.get();
    engine = std::make_unique<AudioEngine>(std::move(b));
    AudioProject project;
    project.LoadTexts(kTestProject, {kTestBank, kTestSongBank});
    ClipLibrary library;
    library.AddPatchText(kTestSounds);
    engine->Initialize(std::move(project), std::move(library));
  }
  // Moves the fake clock and runs the frame's render, as the game loop would.
  void Frame(double ms) {
    // The clock moves first so that this render already sees what ended within the step.
    backend->AdvanceMs(ms);
    engine->RenderAudio();
  }
};

}  // namespace zeve::test
