/*
 * Turns a song's chords, patterns and melody rules into timed notes and noise hits, then mixes
 * them to looping stereo. An Arranger walks the parts in order and takes its choices from one
 * random source seeded by the song, so the order of draws is part of the result. Render plays each
 * sound as it is placed, then folds the tails back and scales the mix. RenderPieces plans first,
 * sorts the sounds by start and renders them through a sliding window. Both must draw the same
 * numbers in the same order, or the two outputs drift apart.
 */
#include "Engine/Audio/Synth/SongRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/Synth/SynthRenderer.h"

namespace zeve {

using dsp::StereoBuffer;

namespace {

std::vector<int> ScaleSteps(const std::string& name) {
  if (name == "minor") return {0, 2, 3, 5, 7, 8, 10};
  if (name == "dorian") return {0, 2, 3, 5, 7, 9, 10};
  if (name == "pentatonic") return {0, 2, 4, 7, 9};
  return {0, 2, 4, 5, 7, 9, 11};
}

// One sound of a song, kept to be rendered later from a copy of the noise source as it was.
struct HitSpec {
  std::int64_t first = 0, count = 0;
  dsp::Svf::Mode mode = dsp::Svf::Mode::Low;
  float cutoff = 0, q = 0, attack = 0, decay = 0, gain = 0, pan = 0;
};

struct SongEvent {
  std::int64_t first = 0, count = 0;  // the frames it adds to
  // The source as it stood just before this sound's own draws, so a sound rendered out of its
  // original order still gets the same noise.
  dsp::Noise rng{1};
  // Points into the song's parts or at the Arranger's kick, so both must outlive the plan.
  const Instrument* ins = nullptr;  // a note; else a hit
  NoteSpec note;
  HitSpec hit;
};

// A drum hit: filtered noise under a quick envelope.
void RenderHit(StereoBuffer& buf, int sr, const HitSpec& h, dsp::Noise& rng) {
  const float fs = static_cast<float>(sr);
  dsp::Svf f;
  f.Set(h.cutoff, h.q, fs);
  float pl, pr;
  dsp::PanGains(h.pan, pl, pr);
  for (std::int64_t i = 0; i < h.count; ++i) {
    const float t = static_cast<float>(i) / fs;
    // A straight rise over the attack, then an exponential fall. Hit stops it after five decay
    // times, when e^-5 leaves about 0.7% of the level.
    const float env = t < h.attack ? t / std::max(h.attack, 1e-4f) : std::exp(-(t - h.attack) / h.decay);
    // Draws one noise value per frame. Hit skips exactly h.count draws when planning, so a second
    // draw here would shift every later sound of a planned song.
    const float v = f.Process(rng.White(), h.mode) * env * h.gain;
    buf.Add(h.first + i, v * pl, v * pr);
  }
}

// The vinyl's faint hiss, one frame after another.
struct Hiss {
  Hiss(dsp::Noise noise, float partGain, int sr) : rng(noise), gain(partGain) { lp.Set(3500, 0.7f, static_cast<float>(sr)); }
  // Both filters carry state, so frames must be asked for in order and without gaps.
  float Next() { return lp.Process(pink.Next(rng.White()), dsp::Svf::Mode::Low) * gain * 0.25f; }
  dsp::Noise rng;
  float gain;
  dsp::PinkNoise pink;
  dsp::Svf lp;
};

// Places every note and hit of a song. Played at once, each is rendered as it is placed into
// buffers as long as the song; planned, each is only noted with the noise source as it stood, and
// the source is moved on past what the sound would have drawn, so the plan renders the same
// sounds in any order.
class Arranger {
 public:
  enum class Mode { Play, Plan };

  // The song is held by reference and must outlive the Arranger. In Plan mode both buffers have no
  // frames; in Play mode events get a four-second tail and beds one second.
  Arranger(const Song& s, int sr, Mode mode)
      : s_(s),
        sr_(sr),
        beat_(60.0f / s.bpm),
        rng_(s.seed * 747796405u + 2891336453u),
        mode_(mode),
        frames_(SongRenderer::Frames(s, sr)),
        events_(mode == Mode::Play ? frames_ : 0, mode == Mode::Play ? kEventTailSeconds * sr : 0),
        beds_(mode == Mode::Play ? frames_ : 0, mode == Mode::Play ? sr : 0) {
    for (const std::string& c : s.chords) {
      ChordShape shape;
      ParseChord(c, shape);
      chords_.push_back(shape);
    }
    ChordShape key;
    ParseChord(s.key, key);
    keyRoot_ = key.root;
    scale_ = ScaleSteps(s.scale);
    kick_.wave = Instrument::Wave::Kick;
    kick_.env = {0.002f, 0.12f, 0.4f, 0.12f};
  }

  static constexpr int kEventTailSeconds = 4;

  void Arrange() {
    for (const SongPart& p : s_.parts) {
      switch (p.role) {
        case SongPart::Role::Chords: Chords(p); break;
        case SongPart::Role::Bass: Bass(p); break;
        case SongPart::Role::Melody: Melody(p); break;
        case SongPart::Role::Drums: Drums(p); break;
        case SongPart::Role::Vinyl: Vinyl(p); break;
      }
    }
  }

  // Play mode: the whole song.
  std::vector<float> Mixed() {
    // The two buffers are folded before they are mixed because they close the loop differently:
    // events ring on over the start, beds fade into it. Scaling comes last so the peak holds for
    // the finished sum. The data is moved out, so call this once.
    events_.FoldAdd();
    beds_.FoldCrossfade();
    beds_.MixInto(events_, 1.0f);
    SynthRenderer::Normalize(events_.data, s_.peak);
    return std::move(events_.data);
  }

  // Plan mode: what was placed, in the order it was.
  std::vector<SongEvent>& Events() { return plan_; }
  const std::vector<Hiss>& Hisses() const { return hisses_; }

 private:
 private:
  const ChordShape& ChordAt(int bar) const { return chords_[static_cast<size_t>(bar / s_.chordBars) % chords_.size()]; }

  // Seconds from the song's start; the off-beat eighth is pushed by the swing.
  float Time(int bar, float beat) const {
    const float whole = std::floor(beat);
    float frac = beat - whole;
    // Only a fraction of one half is moved; 0.25 and 0.75 stay put. With four beats to a bar and
    // swing 0.66, bar 1 beat 2.5 becomes 4 + 2 + 0.66 = 6.66 beats from the start.
    if (std::fabs(frac - 0.5f) < 1e-3f) frac = s_.swing;
    return (static_cast<float>(bar * s_.beatsPerBar) + whole + frac) * beat_;
  }

  float Human() { return rng_.Range(-0.006f, 0.006f); }

  void Note(const SongPart& p, float midi, float start, float length, float gain) {
    NoteSpec n;
    n.freq = dsp::NoteToHz(midi);
    n.start = std::max(0.0f, start + Human());
    n.length = length;
    n.gain = p.gain * gain * rng_.Range(0.9f, 1.05f);
    n.pan = p.pan;
    Place(p.ins, n);
  }

  void Place(const Instrument& ins, const NoteSpec& n) {
    if (mode_ == Mode::Play) return RenderNote(events_, sr_, ins, n, rng_);
    // The footprint's draws must equal what RenderNote takes for the same note, or every later
    // choice differs from Play. A note that yields no frames is left out of the plan, but its
    // draws still count.
    const NoteFootprint f = FootprintOf(sr_, ins, n);
    if (f.count <= 0) return Skip(f.draws);
    SongEvent e;
    e.first = f.first;
    e.count = f.count;
    e.rng = rng_;
    e.ins = &ins;
    e.note = n;
    plan_.push_back(e);
    Skip(f.draws);
  }

  void Skip(std::int64_t draws) {
    for (std::int64_t i = 0; i < draws; ++i) rng_.Next();
  }

  // Puts each chord tone into the one octave that starts at low, so chords change by small moves
  // instead of jumping with the root. Octave 4 gives low = 55, and C major lands on 55, 60 and 64.
  // At most four tones are used, and the sort makes strums and arpeggios start from the lowest.
  std::vector<int> Voicing(const ChordShape& c, int octave) const {
    const int low = (octave + 1) * 12 - 5;
    std::vector<int> notes;
    for (size_t i = 0; i < c.intervals.size() && notes.size() < 4; ++i) {
      int pc = (c.root + c.intervals[i]) % 12;
      int m = low + ((pc - low) % 12 + 12) % 12;
      notes.push_back(m);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
  }

  void Chords(const SongPart& p) {
    const float bpb = static_cast<float>(s_.beatsPerBar);
    for (int bar = p.enterBar; bar < s_.bars; ++bar) {
      const auto v = Voicing(ChordAt(bar), p.octave);
      const float each = 1.0f / std::sqrt(static_cast<float>(v.size()));
      auto hit = [&](float beat, float len, float gain, float strum) {
        for (size_t i = 0; i < v.size(); ++i)
          Note(p, static_cast<float>(v[i]), Time(bar, beat) + strum * static_cast<float>(i), len * beat_, gain * each);
      };
      if (p.pattern == "comp") {
        static const std::vector<std::vector<float>> kComps = {{0, 2.5f}, {1.5f, 3}, {0.5f, 2}, {0, 1.5f, 3.5f}, {1, 2.5f}};
        for (float b : kComps[static_cast<size_t>(rng_.Index(static_cast<int>(kComps.size())))]) hit(b, 0.8f, 1.0f, 0.008f);
      } else if (p.pattern == "stabs") {
        for (float b = 0.5f; b < bpb; b += 1.0f) hit(b, 0.3f, 1.0f, 0);
      } else if (p.pattern == "arp") {
        const int steps = s_.beatsPerBar * 2;
        for (int k = 0; k < steps; ++k) {
          const int n = static_cast<int>(v.size());
          // Runs up and back down without repeating the ends. Four notes give a cycle of 6 and the
          // indices 0 1 2 3 2 1; at k = 4, idx is 6 - 4 = 2. A single note would make the cycle 0,
          // so 1 is used to keep % defined.
          const int cycle = k % (2 * n - 2 > 0 ? 2 * n - 2 : 1);
          const int idx = cycle < n ? cycle : 2 * n - 2 - cycle;
          Note(p, static_cast<float>(v[static_cast<size_t>(idx)] + 12), Time(bar, k * 0.5f), 0.45f * beat_, k % 2 ? 0.7f : 1.0f);
        }
      } else if (p.pattern == "strum") {
        hit(0, 1.8f, 1.0f, 0.018f);
        hit(2, 1.3f, 0.85f, 0.018f);
        hit(3.5f, 0.45f, 0.55f, 0.012f);
      } else if (bar % s_.chordBars == 0) {  // pad: one long chord per change
        hit(0, bpb * static_cast<float>(s_.chordBars) - 0.1f, 1.0f, 0.02f);
      }
    }
  }

  void Bass(const SongPart& p) {
    for (int bar = p.enterBar; bar < s_.bars; ++bar) {
      const ChordShape& c = ChordAt(bar);
      const ChordShape& next = ChordAt((bar + 1) % s_.bars);
      const float root = static_cast<float>((p.octave + 1) * 12 + c.root);
      const float third = root + static_cast<float>(c.intervals[1]);
      const float fifth = root + static_cast<float>(c.intervals[2]);
      if (p.pattern == "walking") {
        float nextRoot = static_cast<float>((p.octave + 1) * 12 + next.root);
        // Brings the next root within six semitones so the line takes the short way: from 36 to 47
        // is 11 up, so 47 becomes 35.
        if (nextRoot - root > 6) nextRoot -= 12;
        if (root - nextRoot > 6) nextRoot += 12;
        // One semitone above or below the coming root. This draw comes before the two in the list
        // below, whose braces fix their order from left to right.
        const float approach = nextRoot + (rng_.Index(2) ? 1.0f : -1.0f);
        const float notes[] = {root, rng_.Index(2) ? third : fifth, rng_.Index(2) ? fifth : root + 12, approach};
        for (int b = 0; b < 4 && b < s_.beatsPerBar; ++b) Note(p, notes[b], Time(bar, static_cast<float>(b)), 0.85f * beat_, b == 0 ? 1.0f : 0.8f);
      } else if (p.pattern == "eighths") {
        for (int b = 0; b < s_.beatsPerBar; ++b) Note(p, b % 2 ? root + 12 : root, Time(bar, b + 0.5f), 0.4f * beat_, 0.9f);
      } else if (p.pattern == "lofi") {
        Note(p, root, Time(bar, 0), 1.2f * beat_, 1.0f);
        Note(p, root, Time(bar, 1.5f), 0.4f * beat_, 0.7f);
        Note(p, fifth, Time(bar, 2.5f), 1.0f * beat_, 0.8f);
      } else {  // root
        Note(p, root, Time(bar, 0), 1.8f * beat_, 1.0f);
        Note(p, fifth, Time(bar, 2), 1.5f * beat_, 0.8f);
      }
    }
  }

  struct MotifNote {
    int slot;  // eighth within two bars
    int step;  // scale steps from the previous note
  };

  // Draws a rhythm of eighths over two bars, with steps from -2 to 2. Every fourth slot is
  // favoured: density 0.5 starts a note there with chance 0.7 and elsewhere with 0.4. A step is
  // drawn just for slots that sound, so changing the density also changes what later draws give.
  std::vector<MotifNote> Motif(float density) {
    std::vector<MotifNote> m;
    const int slots = s_.beatsPerBar * 4;
    for (int k = 0; k < slots; ++k) {
      const bool strong = k % 4 == 0;
      if (rng_.Unit() < (strong ? density * 1.4f : density * 0.8f)) m.push_back({k, rng_.Index(5) - 2});
    }
    if (m.empty()) m.push_back({0, 0});
    return m;
  }

  // Builds eight-bar groups from two motifs: a, a moved by a step, b, then a with a longer last
  // note. Motif steps are relative and deg carries on between phrases, so a motif can return at
  // another height. Phrases take two bars, so an odd last bar gets no melody.
  void Melody(const SongPart& p) {
    std::vector<int> ladder;  // scale notes over two octaves from the part's octave
    const int base = (p.octave + 1) * 12 + keyRoot_;
    for (int o = 0; o < 2; ++o)
      for (int st : scale_) ladder.push_back(base + o * 12 + st);
    ladder.push_back(base + 24);
    const std::vector<MotifNote> a = Motif(p.density), b = Motif(p.density);
    int deg = static_cast<int>(scale_.size());
    for (int bar = p.enterBar; bar + 1 < s_.bars; bar += 2) {
      const int section = ((bar - p.enterBar) / 2) % 4;
      const std::vector<MotifNote>& motif = section == 2 ? b : a;
      const int shift = section == 1 ? 1 : 0;
      for (size_t i = 0; i < motif.size(); ++i) {
        const int slot = motif[i].slot;
        const int noteBar = bar + slot / (s_.beatsPerBar * 2);
        // Stays two rungs from either end: 2 to 12 on the 15 rungs of a seven-note scale.
        deg = std::clamp(deg + motif[i].step + (i == 0 ? shift : 0), 2, static_cast<int>(ladder.size()) - 3);
        int midi = ladder[static_cast<size_t>(deg)];
        // Only the sounded pitch is pulled to the chord; deg keeps its place in the scale, and the
        // next step counts from there.
        if (slot % 4 == 0) midi = NearestChordTone(midi, ChordAt(noteBar));
        const int nextSlot = i + 1 < motif.size() ? motif[i + 1].slot : s_.beatsPerBar * 4;
        // Lasts until the next note, four eighths at most, less a tenth to separate the notes. A
        // gap of three slots gives 3 * 0.5 * 0.9 = 1.35 beats.
        float len = std::min(4, nextSlot - slot) * 0.5f * beat_ * 0.9f;
        if (section == 3 && i + 1 == motif.size()) len = std::max(len, 1.5f * beat_);
        const float beat = static_cast<float>(slot % (s_.beatsPerBar * 2)) * 0.5f;
        Note(p, static_cast<float>(midi), Time(noteBar, beat), len, slot % 4 == 0 ? 1.0f : 0.8f);
      }
    }
  }

  // Searches six semitones each way, enough to meet every pitch class. The strict < keeps the
  // first of two equals: 62 over C major is 2 away from both 60 and 64, and 60 wins because the
  // root's interval comes first.
  static int NearestChordTone(int midi, const ChordShape& c) {
    int best = midi, bestDist = 99;
    for (int iv : c.intervals)
      for (int d = -6; d <= 6; ++d)
        if (((midi + d) % 12 + 12) % 12 == (c.root + iv) % 12 && std::abs(d) < bestDist) {
          bestDist = std::abs(d);
          best = midi + d;
        }
    return best;
  }

  // Draws timing, then level, then one value per frame, in both modes. The length covers the
  // attack and five decays: 0.012 s and 0.03 s make 0.162 s.
  void Hit(float time, dsp::Svf::Mode mode, float cutoff, float q, float attack, float decay, float gain, float pan) {
    const float fs = static_cast<float>(sr_);
    HitSpec h;
    h.first = static_cast<std::int64_t>(std::max(0.0f, time + Human()) * fs);
    h.count = static_cast<std::int64_t>((attack + decay * 5) * fs);
    h.mode = mode;
    h.cutoff = cutoff;
    h.q = q;
    h.attack = attack;
    h.decay = decay;
    h.gain = gain * rng_.Range(0.85f, 1.05f);
    h.pan = pan;
    if (mode_ == Mode::Play) return RenderHit(events_, sr_, h, rng_);
    if (h.count > 0) {
      SongEvent e;
      e.first = h.first;
      e.count = h.count;
      e.rng = rng_;
      e.hit = h;
      plan_.push_back(e);
    }
    Skip(h.count);
  }

  // Goes straight to Place without the timing and level draws of Note, so kicks keep their written
  // time while the other drums wander by up to 6 ms.
  void Kick(float time, float gain) {
    NoteSpec n{105.0f, 44.0f, std::max(0.0f, time), 0.14f, gain, 0};
    Place(kick_, n);
  }

  void Drums(const SongPart& p) {
    using M = dsp::Svf::Mode;
    const float g = p.gain;
    for (int bar = p.enterBar; bar < s_.bars; ++bar) {
      const int bpb = s_.beatsPerBar;
      if (p.pattern == "brush") {
        // Starts 30 ms early with a 50 ms attack, so the sweep swells across the beat and peaks
        // about 20 ms after it.
        for (int b = 1; b < bpb; b += 2) Hit(Time(bar, static_cast<float>(b)) - 0.03f, M::Band, 2600, 0.5f, 0.05f, 0.09f, g * 0.5f, 0.2f);
        for (float b : {0.0f, 1.0f, 1.5f, 2.0f, 3.0f, 3.5f})
          if (b < static_cast<float>(bpb)) Hit(Time(bar, b), M::High, 6500, 0.7f, 0.001f, 0.09f, g * (std::fmod(b, 1.0f) > 0 ? 0.25f : 0.4f), -0.3f);
        Kick(Time(bar, 0), g * 0.45f);
      } else if (p.pattern == "house") {
        for (int b = 0; b < bpb; ++b) {
          Kick(Time(bar, static_cast<float>(b)), g * 0.9f);
          Hit(Time(bar, b + 0.5f), M::High, 7500, 0.7f, 0.002f, 0.045f, g * 0.3f, 0.25f);
          Hit(Time(bar, b + 0.25f), M::High, 9000, 0.7f, 0.001f, 0.012f, g * 0.12f, -0.25f);
          Hit(Time(bar, b + 0.75f), M::High, 9000, 0.7f, 0.001f, 0.012f, g * 0.12f, -0.25f);
        }
        for (int b = 1; b < bpb; b += 2)
          for (int k = 0; k < 3; ++k) Hit(Time(bar, static_cast<float>(b)) + 0.009f * k, M::Band, 1400, 0.9f, 0.001f, k == 2 ? 0.06f : 0.008f, g * 0.45f, 0);
      } else if (p.pattern == "shaker") {
        for (int k = 0; k < bpb * 2; ++k) Hit(Time(bar, k * 0.5f), M::High, 6000, 0.6f, 0.012f, 0.03f, g * (k % 2 ? 0.32f : 0.2f), 0.3f);
        Kick(Time(bar, 0), g * 0.35f);
      } else {  // lofi
        Kick(Time(bar, 0), g * 0.85f);
        Kick(Time(bar, 1.5f), g * 0.55f);
        if (bar % 2) Kick(Time(bar, 2.5f), g * 0.5f);
        for (int b = 1; b < bpb; b += 2) {
          Hit(Time(bar, static_cast<float>(b)), M::Band, 1700, 0.7f, 0.002f, 0.05f, g * 0.55f, 0.1f);
          Hit(Time(bar, static_cast<float>(b)), M::Low, 240, 1.2f, 0.002f, 0.04f, g * 0.4f, 0.1f);
        }
        for (int k = 0; k < bpb * 2; ++k) Hit(Time(bar, k * 0.5f), M::High, 7000, 0.7f, 0.001f, 0.02f, g * (k % 2 ? 0.16f : 0.26f), -0.2f);
      }
    }
  }

  void Vinyl(const SongPart& p) {
    const float seconds = static_cast<float>(s_.Seconds());
    const int pops = static_cast<int>(seconds * 6);
    for (int i = 0; i < pops; ++i)
      Hit(rng_.Range(0, seconds), dsp::Svf::Mode::High, 2500, 0.7f, 0.0005f, 0.0015f, p.gain * rng_.Range(0.2f, 1.0f), rng_.Range(-0.6f, 0.6f));
    // A faint hiss under it all; it cross-fades at the seam.
    Hiss hiss(rng_, p.gain, sr_);
    // The plan keeps the hiss with its own copy of the source and skips one draw per frame of the
    // song and its one-second tail. The loop below makes the same number of draws from the copy
    // and then hands it back to rng_, so both modes go on from the same point.
    if (mode_ == Mode::Plan) {
      hisses_.push_back(hiss);
      return Skip(frames_ + sr_);
    }
    for (std::int64_t i = 0; i < beds_.Capacity(); ++i) {
      const float v = hiss.Next();
      beds_.Add(i, v, v);
    }
    rng_ = hiss.rng;
  }

  const Song& s_;
  const int sr_;
  const float beat_;
  dsp::Noise rng_;
  const Mode mode_;
  const std::int64_t frames_;
  StereoBuffer events_, beds_;
  Instrument kick_;
  std::vector<SongEvent> plan_;
  std::vector<Hiss> hisses_;
  std::vector<ChordShape> chords_;
  std::vector<int> scale_;
  int keyRoot_ = 0;
};

}  // namespace

std::int64_t SongRenderer::Frames(const Song& song, int sampleRate) {
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::llround(song.Seconds() * sampleRate)));
}

std::vector<float> SongRenderer::Render(const Song& song, int sampleRate) {
  Arranger a(song, sampleRate, Arranger::Mode::Play);
  a.Arrange();
  return a.Mixed();
}

// The first frames cannot be finished until the end is rendered, because tails and hiss wrap onto
// them. They are gathered in headEvents and headHiss and sent last; the rest goes out as soon as
// the window has passed it. A song no longer than its tail is all head.
float SongRenderer::RenderPieces(const Song& song, int sampleRate, const Sink& sink, std::int64_t pieceFrames) {
  Arranger a(song, sampleRate, Arranger::Mode::Plan);
  a.Arrange();
  std::vector<SongEvent>& events = a.Events();
  // The window moves only forward, so sounds must come by start frame. Those that start together
  // stay in the order they were placed.
  std::stable_sort(events.begin(), events.end(), [](const SongEvent& x, const SongEvent& y) { return x.first < y.first; });
  std::vector<Hiss> hisses = a.Hisses();

  const std::int64_t frames = Frames(song, sampleRate);
  const std::int64_t eventEnd = frames + Arranger::kEventTailSeconds * static_cast<std::int64_t>(sampleRate);
  const std::int64_t hissEnd = frames + sampleRate;
  const std::int64_t end = std::max(eventEnd, hissEnd);
  const std::int64_t crossfade = std::min<std::int64_t>(sampleRate, frames);
  // The start waits for the end: what rings past the end is added to it, the hiss fades into it.
  const std::int64_t head = std::min(frames, end - frames);
  const std::int64_t piece = std::max<std::int64_t>(1, pieceFrames);
  std::int64_t longest = 0;
  for (const SongEvent& e : events) longest = std::max(longest, e.count);
  // A sound may start on the last frame of a piece and run on for the longest length, so the
  // window holds both.
  StereoBuffer window = StereoBuffer::Window(frames, eventEnd - frames, piece + longest);
  std::vector<float> headEvents(static_cast<size_t>(head) * 2, 0.0f), headHiss(static_cast<size_t>(head) * 2, 0.0f);
  std::vector<float> out(static_cast<size_t>(piece) * 2);
  float top = 0;
  // Tracks the loudest sample sent, from which the returned gain is worked out. The samples lie in
  // a buffer that is reused, so a sink must copy what it keeps.
  auto send = [&](std::int64_t first, const float* samples, std::int64_t count) {
    for (std::int64_t i = 0; i < count * 2; ++i) top = std::max(top, std::fabs(samples[i]));
    sink(first, samples, count);
  };

  // Hands on the frames [origin, origin + piece) of the window, every sound that reaches them
  // placed, then moves the window on.
  auto flush = [&] {
    const std::int64_t first = window.origin;
    const std::int64_t last = std::min(first + piece, end);
    std::int64_t outFirst = -1, outCount = 0;
    for (std::int64_t i = first; i < last; ++i) {
      const size_t w = static_cast<size_t>(i - first) * 2;
      const float el = window.data[w], er = window.data[w + 1];
      float hiss = 0;
      // Each hiss moves on once per frame, head frames included, because its filters depend on
      // what came before.
      if (i < hissEnd)
        for (Hiss& h : hisses) hiss += h.Next();
      if (i < head) {
        headEvents[static_cast<size_t>(i) * 2] = el;
        headEvents[static_cast<size_t>(i) * 2 + 1] = er;
        headHiss[static_cast<size_t>(i) * 2] = hiss;
        headHiss[static_cast<size_t>(i) * 2 + 1] = hiss;
      } else if (i < frames) {
        if (outFirst < 0) outFirst = i;
        out[static_cast<size_t>(outCount) * 2] = el + hiss * 1.0f;
        out[static_cast<size_t>(outCount) * 2 + 1] = er + hiss * 1.0f;
        outCount++;
      } else {
        if (i < eventEnd) {
          // The modulo lets a tail longer than the song wrap more than once: with 48000 frames,
          // frame 120000 lands on 24000.
          const size_t j = static_cast<size_t>(i % frames) * 2;
          headEvents[j] += el;
          headEvents[j + 1] += er;
        }
        if (i - frames < crossfade) {
          const std::int64_t j = i - frames;
          const float x = static_cast<float>(j) / static_cast<float>(crossfade);
          // Sine and cosine keep the power even through the fade. At j = 0 the start is wholly the
          // hiss from just past the end, so the seam has no step; by the end of the fade it is the
          // start's own hiss.
          const float in = std::sin(x * dsp::kPi * 0.5f), fade = std::cos(x * dsp::kPi * 0.5f);
          for (int c = 0; c < 2; ++c) {
            float& h = headHiss[static_cast<size_t>(j) * 2 + static_cast<size_t>(c)];
            h = h * in + hiss * fade;
          }
        }
      }
    }
    if (outCount > 0) send(outFirst, out.data(), outCount);
    window.Slide(piece);
  };

  for (const SongEvent& e : events) {
    if (e.first >= end) break;
    while (e.first >= window.origin + piece) flush();
    dsp::Noise rng = e.rng;
    if (e.ins)
      RenderNote(window, sampleRate, *e.ins, e.note, rng);
    else
      RenderHit(window, sampleRate, e.hit, rng);
  }
  while (window.origin < end) flush();

  for (std::int64_t first = 0; first < head; first += piece) {
    const std::int64_t count = std::min(piece, head - first);
    for (std::int64_t i = 0; i < count * 2; ++i) {
      const size_t k = static_cast<size_t>(first * 2 + i);
      out[static_cast<size_t>(i)] = headEvents[k] + headHiss[k] * 1.0f;
    }
    send(first, out.data(), count);
  }
  // A silent song, or one without a peak above 0, is left unscaled. Peak 0.5 with a loudest sample
  // of 1.25 gives a gain of 0.4.
  if (song.peak <= 0 || top < 1e-9f) return 1.0f;
  return song.peak / top;
}

}  // namespace zeve
