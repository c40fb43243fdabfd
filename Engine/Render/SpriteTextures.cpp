#include "Engine/Render/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/WorkerPool.h"
#include "Engine/Render/FrameChanges.h"
#include "Engine/Render/RecoloredSprites.h"

namespace zeve {
namespace {

constexpr int kPngStep = 1 << 20;  // PNGs have one texture
constexpr int kMaxSide = 4096;
// Longer than the sky's change (its fade draws the old pictures with the new), so what a change
// replaces goes once it is over, and at most two times of day are held.
constexpr std::uint64_t kLargeKeptFrames = 240;
constexpr std::uint64_t kSweepEvery = 8;  // frames between looks for replaced large rasters

struct Key {
  std::uint32_t sprite;
  int step;
  bool part = false;  // a part of the raster around what the camera shows (GetPart)
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  size_t operator()(const Key& k) const {
    return ((size_t{k.sprite} << 21) ^ static_cast<size_t>(k.step + 1024)) * 2 + (k.part ? 1 : 0);
  }
};
struct Entry {
  SpriteTexture tex;     // what is drawn; empty until the first raster is done
  SpriteTexture making;  // filled a strip at a time while pending, then takes tex's place
  std::uint64_t lastUse = 0;
  bool pending = false;
};

// A rectangle of raster pixels.
struct Region {
  int x = 0, y = 0, w = 0, h = 0;
  bool Inside(const SpriteTexture& t) const {
    return t.texture && x >= t.partX && y >= t.partY && x + w <= t.partX + t.width && y + h <= t.partY + t.height;
  }
};

struct Job {
  Key key;
  std::string bytes;  // a copy: the sprite may be dropped while the worker runs
  std::string path;
  bool png = false;
  int width = 0, height = 0;  // of the whole raster
  std::uint64_t generation = 0;
  int stripRows = 0;  // made and uploaded this many rows at a time; 0: whole
  Region region{};    // the part of the raster made (strips only); all of it unless `part`
  bool part = false;
};
struct Result {
  Key key;
  Bitmap bitmap;
  std::string path, error;
  bool ok = false;
  std::uint64_t generation = 0;
  int y = 0;           // first row of a strip, in the texture made
  int fullHeight = 0;  // of the texture a strip belongs to; 0: bitmap is the whole picture
  bool last = true;
  Region region{};  // of the raster, that the texture holds
  bool part = false;
  int rasterW = 0, rasterH = 0;
};

// Strips of a megabyte: a large picture never sits in memory twice (its raster and its texture),
// only its texture and a strip or two.
constexpr std::uint64_t kStripPixels = 1u << 18;

// Large rasters are made on the engine's worker pool, one at a time. A finished raster waits in
// `results` and is announced to the main thread with MainThread::Post, which moves it to the
// upload list; Finish may take it from `results` directly.
struct Worker {
  std::mutex mutex;
  std::vector<Result> results;
  std::unique_ptr<WorkQueue> queue;  // made on first use; lives for the process

  void Submit(Job job);
};

struct State {
  std::unordered_map<Key, Entry, KeyHash> entries;
  std::set<std::uint32_t> failed;
  std::uint32_t epoch = 0;
  std::uint64_t frame = 0;
  // A large raster not drawn since a newer one was made, nor in the last kLargeKeptFrames frames,
  // has been replaced (a new time of day, season or place) and goes. Every frame counts, those
  // copied from the layer cache too, so a day of sky changes holds only the pictures still shown.
  // One held in the layer cache's picture is safe: a large raster made changes what the cache's
  // stand-ins are, so its layers are drawn (and this raster with them) after any newer one is made.
  std::uint64_t largeMade = 0;  // the frame a large raster was last made in
  std::uint64_t pixels = 0;
  std::uint64_t budget = 64ull * 1024 * 1024;  // pixels (256 MB of RGBA)
  std::uint64_t asyncThreshold = 512ull * 512;
  std::uint64_t stripPixels = kStripPixels;
  std::uint64_t generation = 1;  // results of an older generation are dropped
  size_t pending = 0;
  std::uint64_t made = 0;
  std::uint64_t replaced = 0;
  Worker worker;
  std::vector<Result> arrived;  // handed over, not yet uploaded (main thread)
  // One large raster at a time, the next only once the last is uploaded: two full pictures
  // (the one made and the one waiting for the main thread) never sit in memory together.
  std::deque<Job> waiting;
  bool inFlight = false;
  std::vector<Result> drained;
  std::unordered_map<std::uint32_t, bool> cuttable;  // by sprite: Bitmap::CanCutRows, asked once
};

State& S() { return EngineState::Of<State>(); }

// Main thread: moves finished rasters to the upload list.
void TakeResults(State& s) {
  std::lock_guard<std::mutex> lock(s.worker.mutex);
  for (Result& r : s.worker.results) s.arrived.push_back(std::move(r));
  s.worker.results.clear();
}

void Worker::Submit(Job job) {
  if (!queue) queue = std::make_unique<WorkQueue>();
  queue->Enqueue([this, job = std::move(job)] {
    auto hand = [this](Result r) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        results.push_back(std::move(r));
      }
      MainThread::Post([] {
        TakeResults(S());
        FrameChanges::Invalidate();
      });
    };
    if (job.stripRows <= 0) {
      Result r{job.key, {}, job.path, {}, false, job.generation};
      r.ok = job.png ? Bitmap::FromPng(job.bytes, r.bitmap, &r.error)
                     : Bitmap::FromSvg(job.bytes, job.width, job.height, r.bitmap, &r.error);
      hand(std::move(r));
      return;
    }
    const Region& g = job.region;
    for (int y = 0; y < g.h; y += job.stripRows) {
      Result r{job.key, {}, job.path, {}, false, job.generation};
      const int rows = std::min(job.stripRows, g.h - y);
      r.ok = Bitmap::FromSvgPart(job.bytes, job.width, job.height, g.x, g.y + y, g.w, rows, r.bitmap, &r.error);
      r.y = y;
      r.fullHeight = g.h;
      r.region = g;
      r.part = job.part;
      r.rasterW = job.width;
      r.rasterH = job.height;
      r.last = !r.ok || y + rows >= g.h;
      const bool stop = r.last;
      hand(std::move(r));
      if (stop) return;
    }
  });
}

void Submit(State& s, Job job) {
  if (s.inFlight) {
    s.waiting.push_back(std::move(job));
    return;
  }
  s.inFlight = true;
  s.worker.Submit(std::move(job));
}

void Forget(State& s) {
  s.entries.clear();
  s.pixels = 0;
  s.pending = 0;
  s.generation++;
  if (s.worker.queue) s.worker.queue->DropAll();  // nobody waits for them any more
  std::lock_guard<std::mutex> lock(s.worker.mutex);
  s.worker.results.clear();
  s.arrived.clear();
  s.waiting.clear();
  s.inFlight = false;
}

void Sync() {
  State& s = S();
  if (s.epoch != RenderDevice::Epoch()) {
    Forget(s);
    s.epoch = RenderDevice::Epoch();
  }
}

void ReportFailure(std::uint32_t spriteId, const std::string& path, const std::string& error) {
  if (S().failed.insert(spriteId).second) Log::Error("Cannot draw sprite '" + path + "': " + error);
}

bool AllWhite(const Bitmap& bmp) {
  return std::all_of(bmp.pixels.begin(), bmp.pixels.end(), [](std::uint8_t v) { return v == 255; });
}

void Store(RenderDevice& device, Entry& e, const Bitmap& bmp) {
  e.pending = false;
  e.tex.texture = device.CreateTexture(bmp);
  e.tex.width = bmp.width;
  e.tex.height = bmp.height;
  S().made++;
  e.tex.opaqueWhite = AllWhite(bmp);
  S().pixels += static_cast<std::uint64_t>(bmp.width) * bmp.height;
}

void RasterSize(const Sprite& sprite, int step, int& w, int& h) {
  float scale = std::pow(2.0f, step / 4.0f);
  w = std::clamp(static_cast<int>(std::ceil(sprite.width() * scale - 1e-3f)), 1, kMaxSide);
  h = std::clamp(static_cast<int>(std::ceil(sprite.height() * scale - 1e-3f)), 1, kMaxSide);
}

bool Large(const State& s, const Entry& e) {
  const SpriteTexture& t = e.tex;
  return s.asyncThreshold > 0 && static_cast<std::uint64_t>(t.partW > 0 ? t.partW : t.width) *
                                         static_cast<std::uint64_t>(t.partH > 0 ? t.partH : t.height) >
                                     s.asyncThreshold;
}

void EvictReplaced(RenderDevice& device, State& s);

void Evict(RenderDevice& device, State& s, std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  s.pixels -= static_cast<std::uint64_t>(it->second.tex.width) * it->second.tex.height;
  device.DestroyTexture(it->second.tex.texture);
  s.entries.erase(it);
}

// Uploads what the worker finished; results of an older device or cache are dropped.
void Drain(RenderDevice& device) {
  State& s = S();
  if (s.arrived.empty()) return;
  s.drained.swap(s.arrived);
  bool finished = false;
  for (Result& r : s.drained) {
    if (r.generation != s.generation) continue;
    finished = finished || r.last;
    auto it = s.entries.find(r.key);
    if (it == s.entries.end() || !it->second.pending) continue;
    Entry& e = it->second;
    if (!r.ok) {
      s.pending--;
      s.replaced++;
      ReportFailure(r.key.sprite, r.path, r.error);
      device.DestroyTexture(e.making.texture);  // strips given so far
      if (e.tex.texture) s.pixels -= static_cast<std::uint64_t>(e.tex.width) * e.tex.height;
      device.DestroyTexture(e.tex.texture);
      s.entries.erase(it);
      continue;
    }
    if (r.fullHeight > 0) {
      SpriteTexture& m = e.making;
      if (r.y == 0) {
        m = {};
        m.texture = device.CreateEmptyTexture(r.bitmap.width, r.fullHeight);
        m.width = r.bitmap.width;
        m.height = r.fullHeight;
        m.opaqueWhite = true;
        if (r.part) {
          m.partX = r.region.x;
          m.partY = r.region.y;
          m.partW = r.rasterW;
          m.partH = r.rasterH;
        }
      }
      device.UploadRows(m.texture, r.bitmap, r.y);
      m.opaqueWhite = m.opaqueWhite && AllWhite(r.bitmap);
      r.bitmap = Bitmap();
      if (!r.last) continue;
      // The part made before (a camera moved on) gives way to the new one.
      if (e.tex.texture) s.pixels -= static_cast<std::uint64_t>(e.tex.width) * e.tex.height;
      device.DestroyTexture(e.tex.texture);
      e.tex = m;
      m = {};
      // Without a texture a part would be asked for again every frame.
      if (!e.tex.texture) ReportFailure(r.key.sprite, r.path, "its texture could not be made");
      e.pending = false;
      s.pending--;
      s.replaced++;
      s.made++;
      s.pixels += static_cast<std::uint64_t>(e.tex.width) * e.tex.height;
    } else {
      s.pending--;
      s.replaced++;
      RecoloredSprites::ApplyTo(r.key.sprite, r.bitmap);
      Store(device, e, r.bitmap);
    }
    if (Large(s, e)) s.largeMade = s.frame;
    FrameChanges::Invalidate();  // drawn in place of a nearer step or of nothing
  }
  s.drained.clear();
  if (finished) s.inFlight = false;
  if (!s.inFlight && !s.waiting.empty()) {
    Job next = std::move(s.waiting.front());
    s.waiting.pop_front();
    Submit(s, std::move(next));
  }
}

// The nearest ready step of the same sprite, to draw while the wanted one is made. A part of
// a raster stands in only where a part is drawn.
const Entry* Nearest(const State& s, Key key) {
  for (int d = 1; d <= 24; ++d)
    for (int sign : {-1, 1})
      for (bool part : {false, true}) {
        if (part && !key.part) continue;
        auto it = s.entries.find({key.sprite, key.step + sign * d, part});
        if (it != s.entries.end() && it->second.tex.texture) return &it->second;
      }
  return nullptr;
}

// The raster step for a sprite at a scale, kept under its raster limit.
int ClampedStep(const Sprite& sprite, float pixelsPerSpritePixel) {
  int step = SpriteTextures::StepFor(pixelsPerSpritePixel);
  // No picture wider than the limit, however far the camera zooms.
  float side = std::max(sprite.width(), sprite.height());
  float limit = sprite.rasterLimit() > 0 ? std::min<float>(sprite.rasterLimit(), kMaxSide) : kMaxSide;
  int maxStep = static_cast<int>(std::floor(std::log2(limit / side) * 4.0f + 1e-4f));
  return std::clamp(step, -40, std::max(-40, maxStep));
}

// Pixels [from, to) of a raster side `size` around the fractions [f0, f1) seen, `grow` more each
// side.
void Around(float f0, float f1, int size, int grow, int& from, int& to) {
  from = std::clamp(static_cast<int>(std::floor(f0 * static_cast<float>(size))) - grow, 0, size);
  to = std::clamp(static_cast<int>(std::ceil(f1 * static_cast<float>(size))) + grow, from, size);
}

Region AreaAround(const PictureArea& seen, int w, int h, int growX, int growY) {
  Region g;
  int x1, y1;
  Around(seen.x0, seen.x1, w, growX, g.x, x1);
  Around(seen.y0, seen.y1, h, growY, g.y, y1);
  g.w = x1 - g.x;
  g.h = y1 - g.y;
  return g;
}

}  // namespace

int SpriteTextures::StepFor(float scale) {
  if (!(scale > 0)) return -64;
  return static_cast<int>(std::ceil(std::log2(scale) * 4.0f - 1e-4f));
}

SpriteTexture SpriteTextures::Get(RenderDevice& device, const Sprite& sprite, float pixelsPerSpritePixel) {
  Sync();
  State& s = S();
  if (s.failed.count(sprite.id())) return {};
  const bool png = sprite.format() == Sprite::Format::Png;
  Key key{sprite.id(), png ? kPngStep : ClampedStep(sprite, pixelsPerSpritePixel)};
  auto it = s.entries.find(key);
  if (it == s.entries.end()) {
    int w = static_cast<int>(sprite.width()), h = static_cast<int>(sprite.height());
    if (!png) RasterSize(sprite, key.step, w, h);
    it = s.entries.emplace(key, Entry{}).first;
    if (s.asyncThreshold > 0 && static_cast<std::uint64_t>(w) * h > s.asyncThreshold) {
      it->second.pending = true;
      s.pending++;
      Job job{key, sprite.bytes(), sprite.path(), png, w, h, s.generation};
      job.region = {0, 0, w, h};
      if (!png && !RecoloredSprites::IsRecolored(sprite.id()) && Bitmap::CanCutRows(sprite.bytes()))
        job.stripRows = static_cast<int>(std::max<std::uint64_t>(1, s.stripPixels / static_cast<std::uint64_t>(w)));
      Submit(s, std::move(job));
    } else {
      Bitmap bmp;
      std::string error;
      bool ok = png ? Bitmap::FromPng(sprite.bytes(), bmp, &error) : Bitmap::FromSvg(sprite.bytes(), w, h, bmp, &error);
      if (!ok) {
        s.entries.erase(it);
        ReportFailure(sprite.id(), sprite.path(), error);
        return {};
      }
      RecoloredSprites::ApplyTo(sprite.id(), bmp);
      Store(device, it->second, bmp);
    }
  }
  it->second.lastUse = s.frame;
  if (!it->second.pending) return it->second.tex;
  const Entry* near = Nearest(s, key);
  return near ? near->tex : SpriteTexture{};
}

SpriteTexture SpriteTextures::GetPart(RenderDevice& device, const Sprite& sprite, float pixelsPerSpritePixel,
                                      const PictureArea& seen) {
  Sync();
  State& s = S();
  if (s.failed.count(sprite.id()) || sprite.format() == Sprite::Format::Png ||
      RecoloredSprites::IsRecolored(sprite.id()))
    return Get(device, sprite, pixelsPerSpritePixel);
  const int step = ClampedStep(sprite, pixelsPerSpritePixel);
  int w = 0, h = 0;
  RasterSize(sprite, step, w, h);
  // A part is made with a margin of a quarter of what is seen each side, and made again once the
  // view comes within half the margin of its edge, so a panning camera seldom reaches its edge
  // (and smoothing always finds the pixels around what is seen).
  const Region seenPx = AreaAround(seen, w, h, 0, 0);
  const int marginX = std::max(64, seenPx.w / 4), marginY = std::max(64, seenPx.h / 4);
  const Region near = AreaAround(seen, w, h, marginX / 2, marginY / 2);
  Key key{sprite.id(), step, true};
  auto it = s.entries.find(key);
  if (it != s.entries.end() && !it->second.pending && near.Inside(it->second.tex)) {
    it->second.lastUse = s.frame;
    return it->second.tex;
  }
  if (it == s.entries.end()) {
    if (s.asyncThreshold == 0 || static_cast<std::uint64_t>(w) * h <= s.asyncThreshold)
      return Get(device, sprite, pixelsPerSpritePixel);  // small: made whole, at once
    auto cut = s.cuttable.find(sprite.id());
    if (cut == s.cuttable.end()) cut = s.cuttable.emplace(sprite.id(), Bitmap::CanCutRows(sprite.bytes())).first;
    if (!cut->second) return Get(device, sprite, pixelsPerSpritePixel);
    it = s.entries.emplace(key, Entry{}).first;
  }
  Entry& e = it->second;
  e.lastUse = s.frame;
  if (!e.pending && !near.Inside(e.tex)) {
    Region make = AreaAround(seen, w, h, marginX, marginY);
    // Nearly all of it: the whole raster, which never needs making again.
    if (static_cast<std::uint64_t>(make.w) * make.h * 4 >= static_cast<std::uint64_t>(w) * h * 3) make = {0, 0, w, h};
    e.pending = true;
    s.pending++;
    Job job{key, sprite.bytes(), sprite.path(), false, w, h, s.generation};
    job.region = make;
    job.part = true;
    job.stripRows =
        static_cast<int>(std::max<std::uint64_t>(1, s.stripPixels / static_cast<std::uint64_t>(std::max(1, make.w))));
    Submit(s, std::move(job));
  }
  // A part that misses some of what is seen (the camera outran it) is drawn as far as it goes.
  if (e.tex.texture) return e.tex;
  const Entry* stand = Nearest(s, key);
  return stand ? stand->tex : SpriteTexture{};
}

namespace {
void EvictReplaced(RenderDevice& device, State& s) {
  if (s.frame <= kLargeKeptFrames) return;
  for (auto it = s.entries.begin(); it != s.entries.end();) {
    auto next = std::next(it);
    const Entry& e = it->second;
    if (!e.pending && e.tex.texture && Large(s, e) && e.lastUse < s.largeMade && e.lastUse + kLargeKeptFrames < s.frame)
      Evict(device, s, it);
    it = next;
  }
}
}  // namespace

void SpriteTextures::SetAsyncThreshold(std::uint64_t pixels) { S().asyncThreshold = pixels; }
void SpriteTextures::SetStripPixels(std::uint64_t pixels) { S().stripPixels = pixels > 0 ? pixels : kStripPixels; }
void SpriteTextures::SetPixelBudget(std::uint64_t pixels) { S().budget = pixels; }

void SpriteTextures::EndFrame(RenderDevice& device) {
  Sync();
  State& s = S();
  Drain(device);
  s.frame++;
  if (s.frame % kSweepEvery == 0) EvictReplaced(device, s);
  if (s.pixels <= s.budget) return;
  std::vector<std::pair<std::uint64_t, Key>> byAge;
  for (auto& [k, e] : s.entries)
    if (!e.pending && e.lastUse + 1 < s.frame) byAge.push_back({e.lastUse, k});
  std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [age, k] : byAge) {
    if (s.pixels <= s.budget) break;
    Evict(device, s, s.entries.find(k));
  }
}

bool SpriteTextures::Finish(RenderDevice& device) {
  Sync();
  State& s = S();
  if (s.pending == 0) return false;
  while (s.inFlight) {
    if (s.worker.queue) s.worker.queue->WaitIdle();
    TakeResults(s);
    if (s.arrived.empty()) break;  // dropped meanwhile
    Drain(device);                 // uploads, and sends the next waiting raster
  }
  return true;
}

void SpriteTextures::Clear() {
  State& s = S();
  Forget(s);
  s.failed.clear();
}

size_t SpriteTextures::Count() {
  size_t n = 0;
  for (auto& [k, e] : S().entries)
    if (!e.pending) ++n;
  return n;
}

size_t SpriteTextures::Pending() { return S().pending; }

std::uint64_t SpriteTextures::HeldPixels() { return S().pixels; }

std::uint64_t SpriteTextures::Generation() { return S().made; }

std::uint64_t SpriteTextures::StandInsReplaced() { return S().replaced; }

}  // namespace zeve
