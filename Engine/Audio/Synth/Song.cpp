/*
 * Reads song descriptions from JSON text and keeps the valid ones by name. AddText splits a text
 * into named bodies, and ReadSong and ReadPart turn each into a Song, with ParseChord checking its
 * chord symbols and key. The readers report bad input by throwing, and AddText catches that per
 * song, so one faulty song does not stop the rest of its text from loading.
 */
#include "Engine/Audio/Synth/Song.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Audio/AudioJson.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"

namespace zeve {

using nlohmann::json;

// "Bbm7" gives B = 11, lowered to 10, then the quality "m7" with intervals 0, 3, 7, 10. `out` is
// written only once the whole symbol is known to be good.
bool ParseChord(const std::string& s, ChordShape& out) {
  if (s.empty()) return false;
  // Semitones above C, indexed from the letter A.
  static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};
  const char letter = s[0];
  if (letter < 'A' || letter > 'G') return false;
  int root = kSemis[letter - 'A'];
  size_t i = 1;
  // Takes at most one accidental; in "C##" the second sign becomes part of the quality, which is
  // then not found.
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) root += s[i++] == '#' ? 1 : -1;
  const std::string q = s.substr(i);
  // Semitones above the root; 14 is the ninth, placed above the octave.
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},     {"m7b5", {0, 3, 6, 10}},  {"dim", {0, 3, 6, 9}},    {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},       {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},     {"9", {0, 4, 7, 10, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"add9", {0, 4, 7, 14}}, {"7sus4", {0, 5, 7, 10}}};
  auto it = kQualities.find(q);
  if (it == kQualities.end()) return false;
  // Wraps both ways: "Cb" is -1 and becomes 11, "B#" is 12 and becomes 0.
  out.root = (root + 12) % 12;
  out.intervals = it->second;
  return true;
}

namespace {

SongPart ReadPart(const json& j) {
  SongPart p;
  const std::string role = j.at("role").get<std::string>();
  static const std::map<std::string, SongPart::Role> kRoles = {{"chords", SongPart::Role::Chords},
                                                               {"bass", SongPart::Role::Bass},
                                                               {"melody", SongPart::Role::Melody},
                                                               {"drums", SongPart::Role::Drums},
                                                               {"vinyl", SongPart::Role::Vinyl}};
  auto r = kRoles.find(role);
  if (r == kRoles.end()) throw std::runtime_error("unknown role \"" + role + "\"");
  p.role = r->second;
  // Must come before Read, which overwrites only the keys the part gives.
  p.ins.env = {0.01f, 0.3f, 0.6f, 0.3f};  // a song part's notes are longer than a sound's
  Instrument::Read(j, p.ins);
  ReadField(j, "pattern", p.pattern);
  ReadField(j, "octave", p.octave);
  ReadField(j, "gain", p.gain);
  ReadField(j, "pan", p.pan);
  ReadField(j, "density", p.density);
  ReadField(j, "enterBar", p.enterBar);
  return p;
}

Song ReadSong(const std::string& name, const json& j) {
  Song s;
  s.name = name;
  // Written back from the parsed JSON, so spacing in the file does not alter it but a changed
  // value does.
  s.description = j.dump();
  ReadField(j, "bpm", s.bpm);
  ReadField(j, "bars", s.bars);
  ReadField(j, "beatsPerBar", s.beatsPerBar);
  ReadField(j, "swing", s.swing);
  ReadField(j, "chordBars", s.chordBars);
  // Too small a value is raised to 1 here, while a bad tempo or bar count below rejects the song.
  s.chordBars = std::max(1, s.chordBars);
  ReadField(j, "scale", s.scale);
  ReadField(j, "key", s.key);
  ReadField(j, "peak", s.peak);
  ReadField(j, "seed", s.seed);
  if (s.bpm < 20 || s.bpm > 300 || s.bars < 1 || s.beatsPerBar < 1) throw std::runtime_error("tempo or bars out of range");
  for (const json& c : j.at("chords")) {
    ChordShape shape;
    const std::string sym = c.get<std::string>();
    // Parsed only as a check; the song keeps the symbol, not the shape.
    if (!ParseChord(sym, shape)) throw std::runtime_error("unknown chord \"" + sym + "\"");
    s.chords.push_back(sym);
  }
  ChordShape key;
  if (s.chords.empty() || !ParseChord(s.key, key)) throw std::runtime_error("needs chords and a key like \"F\"");
  for (const json& p : j.at("parts")) s.parts.push_back(ReadPart(p));
  return s;
}

}  // namespace

void SongBook::AddText(const std::string& text, const std::string& where) {
  json j;
  if (!AudioJson::ParseObject(text, "song file " + where, j)) return;
  for (auto& [name, body] : j.items()) {
    // Covers songs from earlier calls too, and the first one wins. A song that failed to read was
    // never added, so its name is still free.
    if (songs_.count(name)) {
      Log::Error("Audio: song \"" + name + "\" is described twice (" + where + "); the second is skipped");
      continue;
    }
    try {
      // ReadSong finishes before anything is inserted, so a throw leaves no half-read entry.
      songs_.emplace(name, ReadSong(name, body));
    } catch (const std::exception& e) {
      Log::Error("Audio: song \"" + name + "\" skipped: " + e.what());
    }
  }
}

// The pointer refers to the book's own entry and must not outlive the book; null also covers songs
// that were skipped.
const Song* SongBook::Find(const std::string& name) const {
  auto it = songs_.find(name);
  return it == songs_.end() ? nullptr : &it->second;
}

}  // namespace zeve
