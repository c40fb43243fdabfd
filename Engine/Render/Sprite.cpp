/*
 * Loads pictures by path into a registry that owns them, reading just enough of each header to
 * learn the size and, for SVG, the pivot and scale. Load, FromSvgText and Twin all end in
 * SpriteRegistry::Add, which reads the header, gives the id and stores the sprite. Load answers
 * from the registry first, then from the set of failed paths, and touches the disk only when
 * neither knows the path. The bytes stay in the sprite, so Twin can build a second one without the
 * file.
 */
#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {

// The largest side a picture file may declare: the scenery is drawn wide, everything else is
// a piece, a character, a tile or an icon a few cells across.
static float DeclaredSizeCap(const std::string& path) { return path.rfind("Background/", 0) == 0 ? 4096.0f : 1024.0f; }

// Owns every sprite through byPath; the raw pointers handed out are borrowed. It is a friend of
// Sprite because the constructor and the header readers are private.
struct SpriteRegistry {
  std::unordered_map<std::string, std::unique_ptr<Sprite>> byPath;
  std::set<std::string> failed;  // logged once
  std::uint32_t nextId = 1;  // never reused, so what is keyed by a sprite id outlives a reset

  // A new run may read its resources from another folder, so it starts with no pictures.
  void Reset() {
    // nextId is left as it is, so sprites loaded after a reset get ids that no earlier sprite had.
    byPath.clear();
    failed.clear();
  }
  static SpriteRegistry& Get() { return EngineState::Of<SpriteRegistry>(); }

  // `fromFile`: a picture under Assets/, whose declared size must fit its kind's cap.
  const Sprite* Add(const std::string& path, std::string bytes, bool png, bool fromFile = false) {
    auto s = std::unique_ptr<Sprite>(new Sprite());
    s->path_ = path;
    s->bytes_ = std::move(bytes);
    s->format_ = png ? Sprite::Format::Png : Sprite::Format::Svg;
    std::string error;
    bool ok = png ? Sprite::ReadPngHeader(s->bytes_, *s, error) : Sprite::ReadSvgHeader(s->bytes_, *s, error);
    if (ok && fromFile) {
      const float cap = DeclaredSizeCap(path);
      // A side equal to the cap passes: 1024 is accepted outside Background/, 1025 is not. Sprites
      // made in memory skip this test.
      if (s->width_ > cap || s->height_ > cap) {
        ok = false;
        error = "it declares " + std::to_string(static_cast<long long>(s->width_)) + " x " +
                std::to_string(static_cast<long long>(s->height_)) + ", more than the " +
                std::to_string(static_cast<int>(cap)) + " a picture of its kind may";
      }
    }
    if (!ok) {
      // insert reports whether the path is new, so a second failure of the same path stays out of
      // the log.
      if (failed.insert(path).second) Log::Error("Sprite '" + path + "' is not readable: " + error);
      return nullptr;
    }
    // The id is given only once the header has been accepted, so a rejected picture uses none up.
    s->id_ = nextId++;
    const Sprite* raw = s.get();
    // A sprite already stored under this path is destroyed by the assignment, and pointers to it
    // end with it.
    byPath[path] = std::move(s);
    return raw;
  }
};

namespace {

// Only the text is lowered, so the suffix must be given in lower case: "sky.PNG" matches ".png".
bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::char_traits<char>::length(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// Value of attribute `name` inside the tag text, or empty.
std::string Attribute(const std::string& tag, const std::string& name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    // White space before the name and = after it keep longer names from matching. In
    // stroke-width="2" width="48" the first hit for width follows a hyphen and is passed over; the
    // second gives 48.
    bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t eq = pos + name.size();
    while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
    if (startOk && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        size_t end = tag.find(tag[q], q + 1);
        if (end != std::string::npos) return tag.substr(q + 1, end - q - 1);
      }
    }
    pos += name.size();
  }
  return {};
}

// A length like "48", "48px" or "48.5"; other units are not used by our art.
bool Length(const std::string& text, float& out) {
  // A percentage has no size of its own, so it counts as missing and the viewBox decides. For
  // "48px" strtof stops at the p and gives 48.
  if (text.empty() || text.back() == '%') return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end != text.c_str() && out > 0;
}

}  // namespace

bool Sprite::ReadSvgHeader(const std::string& text, Sprite& s, std::string& error) {
  size_t open = text.find("<svg");
  if (open == std::string::npos) {
    error = "no <svg> element";
    return false;
  }
  size_t close = text.find('>', open);
  if (close == std::string::npos) {
    error = "the <svg> tag is not closed";
    return false;
  }
  std::string tag = text.substr(open, close - open);
  float w = 0, h = 0;
  bool haveW = Length(Attribute(tag, "width"), w);
  bool haveH = Length(Attribute(tag, "height"), h);
  // Each missing side is taken from the viewBox by itself, with no regard to proportions:
  // width="48" with viewBox="0 0 64 32" gives 48 x 32.
  if (!haveW || !haveH) {
    std::string vb = Attribute(tag, "viewBox");
    float v[4] = {0, 0, 0, 0};
    const char* p = vb.c_str();
    for (float& f : v) {
      char* end = nullptr;
      f = std::strtof(p, &end);
      // The numbers from here on stay 0, so a side that needed one of them fails the size test
      // below.
      if (end == p) break;
      p = end;
      while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    }
    if (!haveW) w = v[2];
    if (!haveH) h = v[3];
  }
  if (w <= 0 || h <= 0) {
    error = "the <svg> element gives no width and height (or viewBox)";
    return false;
  }
  s.width_ = w;
  s.height_ = h;
  if (std::string pv = Attribute(tag, "data-pivot"); !pv.empty()) {
    char* end = nullptr;
    float px = std::strtof(pv.c_str(), &end);
    // Goes on where the first number ended. With just one number there is nothing left to read and
    // y becomes 0.
    float py = std::strtof(end, nullptr);
    s.pivot_ = {px, py};
  }
  // A negative limit, or text with no number, becomes 0, which means no limit.
  if (std::string limit = Attribute(tag, "data-raster-limit"); !limit.empty())
    s.rasterLimit_ = std::max(0, std::atoi(limit.c_str()));
  if (std::string ppu = Attribute(tag, "data-pixels-per-unit"); !ppu.empty()) {
    float v = std::strtof(ppu.c_str(), nullptr);
    // worldSize and DrawSprite divide by this, so zero and negative values are ignored and the
    // default of 100 stays.
    if (v > 0) s.pixelsPerUnit_ = v;
  }
  return true;
}

bool Sprite::ReadPngHeader(const std::string& bytes, Sprite& s, std::string& error) {
  static const unsigned char kMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
  // then width at 16 and height at 20.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kMagic, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    error = "not a PNG file";
    return false;
  }
  // PNG stores numbers with the high byte first: 00 00 01 00 reads as 256.
  auto be32 = [&](size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  };
  s.width_ = static_cast<float>(be32(16));
  s.height_ = static_cast<float>(be32(20));
  if (s.width_ <= 0 || s.height_ <= 0) {
    error = "the PNG has no size";
    return false;
  }
  return true;
}

const Sprite* Sprite::Load(const std::string& assetPath) {
  if (assetPath.empty()) return nullptr;
  SpriteRegistry& r = SpriteRegistry::Get();
  if (auto it = r.byPath.find(assetPath); it != r.byPath.end()) return it->second.get();
  // A failed path is not tried again, even if the file appears later, until the registry is reset
  // or a sprite is made in memory under that name.
  if (r.failed.count(assetPath)) return nullptr;
  bool png = EndsWith(assetPath, ".png");
  if (!png && !EndsWith(assetPath, ".svg")) {
    r.failed.insert(assetPath);
    Log::Error("Sprite '" + assetPath + "' must be an .svg or .png file under Assets/");
    return nullptr;
  }
  std::string bytes;
  std::filesystem::path file;
  if (Paths::IsMountedForm(assetPath)) {
    std::string why;
    file = Paths::MountedPath(assetPath, &why);
    if (file.empty()) {
      r.failed.insert(assetPath);
      Log::Error("Sprite '" + assetPath + "' is refused: " + why);
      return nullptr;
    }
  } else {
    file = Paths::AssetPath(assetPath);
  }
  if (!ReadFileBytes(file, bytes)) {
    r.failed.insert(assetPath);
    Log::Error("Sprite '" + assetPath + "' not found at " + file.string());
    return nullptr;
  }
  return r.Add(assetPath, std::move(bytes), png, true);
}

const Sprite* Sprite::FromSvgText(const std::string& name, const std::string& svgText) {
  SpriteRegistry& r = SpriteRegistry::Get();
  // Forgets an earlier failure, so unreadable text under this name is logged again.
  r.failed.erase(name);
  return r.Add(name, svgText, false);
}

// The header is read again from the copied bytes, so size, pivot and scale come out equal to the
// base's.
const Sprite* Sprite::Twin(const Sprite& base, const std::string& name) {
  SpriteRegistry& r = SpriteRegistry::Get();
  r.failed.erase(name);
  return r.Add(name, base.bytes_, base.format_ == Format::Png);
}

void Sprite::ClearAll() { SpriteRegistry::Get().Reset(); }

void from_json(const nlohmann::json& j, const Sprite*& sprite) {
  if (j.is_null()) {
    sprite = nullptr;
    return;
  }
  // A value that is neither null nor a string makes get throw.
  sprite = Sprite::Load(j.get<std::string>());
}

void to_json(nlohmann::json& j, const Sprite* const& sprite) {
  if (sprite)
    j = sprite->path();
  else
    j = nullptr;
}

}  // namespace zeve
