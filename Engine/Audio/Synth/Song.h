#pragma once
// A radio song as a few lines of data: tempo, bars, a chord loop and the parts that play it
// (chords, bass, melody, drums, vinyl crackle). Read from Data/Audio/Songs/*.json. The song's
// length is a whole number of bars and its last bar leads back into its first, so it loops.
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/Synth/Instrument.h"

namespace zeve {

struct SongPart {
  enum class Role { Chords, Bass, Melody, Drums, Vinyl };
  Role role = Role::Chords;
  Instrument ins;
  std::string pattern;  // chords: pad, comp, stabs, arp, strum; bass: walking, root, eighths, lofi; drums: brush, lofi, house, shaker
  int octave = 4;
  float gain = 0.5f, pan = 0;
  float density = 0.5f;  // melody: share of eighth-note slots that start a note
  int enterBar = 0;      // the part is silent before this bar
};

struct Song {
  std::string name;
  std::string description;  // the song's JSON as read (what a rendered copy is keyed by)
  float bpm = 90;
  int bars = 24;
  int beatsPerBar = 4;
  float swing = 0.5f;  // where the off-beat eighth falls inside the beat: 0.5 straight, 0.66 swung
  int chordBars = 1;   // bars per chord of the loop
  std::vector<std::string> chords;
  std::string scale = "major";  // major, minor, dorian, pentatonic
  std::string key = "C";
  float peak = 0.5f;
  unsigned seed = 1;
  std::vector<SongPart> parts;

  double Seconds() const { return bars * beatsPerBar * 60.0 / bpm; }
};

// A chord symbol ("Fmaj7", "C#m7b5", "Bb7", "Gsus4") as a root pitch class and intervals.
struct ChordShape {
  int root = 0;  // 0 = C
  std::vector<int> intervals;
};
bool ParseChord(const std::string& symbol, ChordShape& out);

class SongBook {
 public:
  void AddText(const std::string& json, const std::string& where);
  const Song* Find(const std::string& name) const;
  const std::map<std::string, Song>& All() const { return songs_; }

 private:
  std::map<std::string, Song> songs_;
};

}  // namespace zeve
