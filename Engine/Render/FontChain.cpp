/*
 * Turns the font settings into an ordered chain of entries, resolves each entry to a regular and a
 * bold face for the current language, and answers glyph questions by face number. LoadFrom reads
 * the chain and ResolveChain fills the face list; FaceFor then walks the chain for a code point,
 * and Font opens a face at a size for the metrics, kerning and line queries. The caches are keyed
 * by face number, so a number must keep its meaning until Close empties them with the list.
 */
#include "Engine/Render/FontChain.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/FlatTable.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

struct Face {
  std::string path;
  int index = 0;
  std::string family;
  bool syntheticBold = false;
};

// One link of the chain as the settings give it, plus the faces it currently resolves to. Those
// are positions in State::faces, with -1 for none.
struct Entry {
  std::string name;
  std::string family;
  std::map<std::string, std::string> byLanguage;  // language → family
  std::vector<std::string> files, boldFiles;
  // Code points the face has but should not draw (a script whose forms read wrongly in it).
  std::vector<std::pair<char32_t, char32_t>> skipRanges;
  int regular = -1, bold = -1;                     // faces for the current language

  // Both ends are inclusive: with U+0400 to U+04FF, U+04FF is skipped and U+0500 is not.
  bool Skips(char32_t cp) const {
    for (const auto& [first, last] : skipRanges)
      if (cp >= first && cp <= last) return true;
    return false;
  }
};

struct State {
  bool loaded = false, ok = false;
  std::string language = "en";
  std::vector<Face> faces;
  std::vector<Entry> chain;
  // Keyed by (face, pixel size). A null value records a failed open.
  std::map<std::pair<int, int>, TTF_Font*> fonts;
  FlatTable<int> faceFor;              // (cp, bold) → face
  FlatTable<GlyphMetrics> metrics;     // (face, size, cp)
  FlatTable<bool> hasGlyph;            // (face, cp)
};

// Room taken when the chain is set up, so the first frames that show a new letter or size take
// none: an interface screen in any language uses a few hundred letters at a handful of sizes.
constexpr size_t kLettersRoom = 512, kGlyphSizesRoom = 2048;

State& S() { return EngineState::Of<State>(); }

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Fonts: cannot start the font library: ") + TTF_GetError());
    return false;
  }
  return true;
}

// fontconfig's best match for a family; false unless the match really is that family (and bold
// when bold was asked), so a missing face falls through to the listed files.
bool FindByFamily(const std::string& family, bool bold, std::string& path, int& index) {
  static const bool ready = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);  // fontconfig's own tables, so leak checks stay quiet
    return true;
  }();
  if (!ready) return false;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  // The matcher returns the nearest font it has, even of another family, so the result is checked
  // below before it is accepted.
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return false;
  bool same = false;
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (Lower(reinterpret_cast<const char*>(name)) == Lower(family)) same = true;
  int weight = 0;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcChar8* file = nullptr;
  bool ok = same && (!bold || weight >= FC_WEIGHT_DEMIBOLD) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    // The string belongs to the match pattern, so it is copied before the pattern is destroyed.
    path = reinterpret_cast<const char*>(file);
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
  }
  FcPatternDestroy(match);
  return ok;
}

// In a font collection, the face whose family is `family` (else 0).
int IndexInFile(const std::string& path, const std::string& family) {
  // The size does not matter here, as only the face count and names are read. A file that will not
  // open gives -1, which makes ResolveFace try the next path.
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 16, 0);
  if (!f) return -1;
  long count = TTF_FontFaces(f);
  TTF_CloseFont(f);
  for (long i = 0; i < count; ++i) {
    TTF_Font* g = TTF_OpenFontIndex(path.c_str(), 16, i);
    if (!g) continue;
    const char* name = TTF_FontFaceFamilyName(g);
    bool same = name && Lower(name) == Lower(family);
    TTF_CloseFont(g);
    if (same) return static_cast<int>(i);
  }
  return 0;
}

// Reusing an equal entry keeps face numbers stable: switching language away and back gives the
// same numbers. Entries are only appended until Close, so glyph caches and open fonts keyed by
// them remain valid.
int AddFace(const std::string& path, int index, const std::string& family, bool synthetic) {
  State& s = S();
  for (size_t i = 0; i < s.faces.size(); ++i) {
    const Face& f = s.faces[i];
    if (f.path == path && f.index == index && f.syntheticBold == synthetic) return static_cast<int>(i);
  }
  s.faces.push_back({path, index, family, synthetic});
  return static_cast<int>(s.faces.size() - 1);
}

// Fontconfig is asked first, then the listed files in order; the first that exists and opens wins.
// The bold flag steers only the fontconfig search, so a listed file's weight is not checked.
// Returns -1 when nothing is found.
int ResolveFace(const std::string& family, const std::vector<std::string>& files, bool bold) {
  std::string path;
  int index = 0;
  if (!family.empty() && FindByFamily(family, bold, path, index)) return AddFace(path, index, family, false);
  for (const std::string& file : files) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    int i = IndexInFile(file, family);
    if (i < 0) continue;
    return AddFace(file, i, family, false);
  }
  return -1;
}

// Runs after a load and on each language change. Only faceFor is cleared, because the face that
// serves a code point may change with the language, while hasGlyph, metrics and open fonts depend
// on the face itself.
void ResolveChain() {
  State& s = S();
  s.faceFor.Clear();
  s.ok = false;
  for (Entry& e : s.chain) {
    auto it = e.byLanguage.find(s.language);
    std::string family = it != e.byLanguage.end() ? it->second : e.family;
    e.regular = ResolveFace(family, e.files, false);
    e.bold = e.regular < 0 ? -1 : ResolveFace(family, e.boldFiles, true);
    if (e.regular >= 0 && e.bold < 0) {
      const Face& r = s.faces[static_cast<size_t>(e.regular)];
      Face copy = r;  // AddFace may grow the list
      e.bold = AddFace(copy.path, copy.index, copy.family, true);
    }
    if (e.regular < 0)
      Log::Warning("Fonts: no face found for '" + e.name + "' (" + family + "); its letters fall to the next face");
    else
      s.ok = true;
  }
}

void DefaultChain() {
  Entry e;
  e.name = "Fallback";
  e.family = "DejaVu Sans";
  e.files = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
  e.boldFiles = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  S().chain = {e};
}

// "U+04FF" (or "04FF"); throws on anything else.
char32_t CodePoint(const std::string& text) {
  std::string digits = text.rfind("U+", 0) == 0 ? text.substr(2) : text;
  // At most six hex digits, so stoul cannot overflow. "U+04FF" arrives as "04FF" and gives 0x4FF;
  // "110000" passes here and is stopped by the limit below.
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::runtime_error("'" + text + "' is not a code point");
  const unsigned long value = std::stoul(digits, nullptr, 16);
  if (value > 0x10FFFF) throw std::runtime_error("'" + text + "' is past the last code point");
  return static_cast<char32_t>(value);
}

// Builds a new list and moves it in only when at least one entry was readable, so on false the
// stored chain is untouched. A bad entry is logged and dropped while the others keep their order.
bool ReadChain(const nlohmann::json& doc, const std::string& where) {
  auto it = doc.find("chain");
  if (it == doc.end() || !it->is_array()) {
    Log::Error("Fonts: " + where + " has no \"chain\" list; using DejaVu Sans alone");
    return false;
  }
  std::vector<Entry> chain;
  for (size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& j = (*it)[i];
    try {
      Entry e;
      e.name = j.value("name", std::string("face ") + std::to_string(i));
      e.family = j.value("family", std::string());
      if (j.contains("byLanguage")) e.byLanguage = j["byLanguage"].get<std::map<std::string, std::string>>();
      if (j.contains("files")) e.files = j["files"].get<std::vector<std::string>>();
      if (j.contains("boldFiles")) e.boldFiles = j["boldFiles"].get<std::vector<std::string>>();
      if (j.contains("skipRanges"))
        for (const auto& range : j["skipRanges"].get<std::vector<std::vector<std::string>>>()) {
          if (range.size() != 2) throw std::runtime_error("a skip range is two code points, \"U+0400\" to \"U+04FF\"");
          const char32_t first = CodePoint(range[0]), last = CodePoint(range[1]);
          if (first > last) throw std::runtime_error("skip range " + range[0] + " to " + range[1] + " runs backwards");
          e.skipRanges.emplace_back(first, last);
        }
      chain.push_back(std::move(e));
    } catch (const std::exception& ex) {
      Log::Error("Fonts: " + where + " chain[" + std::to_string(i) + "] is not readable: " + ex.what());
    }
  }
  if (chain.empty()) return false;
  S().chain = std::move(chain);
  return true;
}

// Packs three numbers into one: the code point in bits 0 to 21 (0x10FFFF needs 21), the size from
// bit 22, the face from bit 42. Sizes up to kMaxSize (400) need 9 of their 20 bits.
std::uint64_t Key(int face, int size, char32_t cp) {
  return (static_cast<std::uint64_t>(face) << 42) | (static_cast<std::uint64_t>(size) << 22) | cp;
}

// Coverage does not depend on size, so any size will do for the probe and the key holds size 0. A
// face that cannot be opened is remembered as having no glyphs.
bool FaceHas(int face, char32_t cp) {
  State& s = S();
  std::uint64_t k = Key(face, 0, cp);
  if (const bool* known = s.hasGlyph.Find(k)) return *known;
  TTF_Font* f = FontChain::Font(face, 16);
  bool has = f && TTF_GlyphIsProvided32(f, cp);
  s.hasGlyph.Set(k, has);
  return has;
}

}  // namespace

bool FontChain::Load() {
  if (S().loaded) return S().ok;
  return LoadFrom(Paths::DataPath("Settings/Fonts.json").string());
}

bool FontChain::LoadFrom(const std::string& settingsPath) {
  Close();
  State& s = S();
  // Set before anything can fail, so Load does not read the settings again on each call after a
  // failure. It takes a Close or another LoadFrom to retry.
  s.loaded = true;
  s.chain.clear();
  if (!EnsureTtf()) return false;
  nlohmann::json doc;
  std::string error;
  if (!ReadJsonFile(settingsPath, doc, &error) || !doc.is_object() || !ReadChain(doc, settingsPath)) {
    if (!error.empty()) Log::Error("Fonts: " + error + "; using DejaVu Sans alone");
    DefaultChain();
  }
  ResolveChain();
  s.faceFor.Reserve(2 * kLettersRoom);  // regular and bold
  s.hasGlyph.Reserve(s.chain.size() * kLettersRoom);
  s.metrics.Reserve(kGlyphSizesRoom);
  if (!s.ok) Log::Error("Fonts: no face of the chain could be found; install the fonts with tools/install-deps.sh");
  return s.ok;
}

void FontChain::SetLanguage(const std::string& code) {
  State& s = S();
  if (s.language == code) return;
  s.language = code;
  if (s.loaded) ResolveChain();
}

const std::string& FontChain::language() { return S().language; }

int FontChain::FaceFor(char32_t cp, bool bold) {
  Load();
  State& s = S();
  std::uint64_t k = (static_cast<std::uint64_t>(cp) << 1) | (bold ? 1 : 0);
  if (const int* known = s.faceFor.Find(k)) return *known;
  int chosen = -1, first = -1;
  for (const Entry& e : s.chain) {
    int face = bold ? e.bold : e.regular;
    if (face < 0) continue;
    if (first < 0) first = face;
    if (!e.Skips(cp) && FaceHas(face, cp)) {
      chosen = face;
      break;
    }
  }
  // With no taker the first usable face is returned, even if its entry skips the code point; -1
  // remains only when no entry has a face. Either answer is cached too.
  if (chosen < 0) chosen = first;
  s.faceFor.Set(k, chosen);
  return chosen;
}

// Stricter than FaceFor, which falls back to a face without the glyph. Only regular faces are
// asked.
bool FontChain::Covers(char32_t cp) {
  Load();
  for (const Entry& e : S().chain)
    if (e.regular >= 0 && !e.Skips(cp) && FaceHas(e.regular, cp)) return true;
  return false;
}

TTF_Font* FontChain::Font(int face, int pixelSize) {
  State& s = S();
  if (face < 0 || face >= static_cast<int>(s.faces.size()) || !EnsureTtf()) return nullptr;
  // Clamped before the key is made, so sizes 0 and 1, or 400 and 900, share one open font.
  pixelSize = std::clamp(pixelSize, 1, kMaxSize);
  auto key = std::make_pair(face, pixelSize);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  const Face& f = s.faces[static_cast<size_t>(face)];
  TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
  if (!font) {
    Log::Error("Fonts: cannot open " + f.path + ": " + TTF_GetError());
  } else {
    if (f.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  // A failed open is stored too, so the error is logged once and later calls return null from the
  // cache.
  s.fonts[key] = font;
  return font;
}

bool FontChain::Metrics(int face, int pixelSize, char32_t cp, GlyphMetrics& out) {
  State& s = S();
  std::uint64_t k = Key(face, pixelSize, cp);
  if (const GlyphMetrics* known = s.metrics.Find(k)) {
    out = *known;
    return true;
  }
  TTF_Font* f = Font(face, pixelSize);
  if (!f) return false;
  GlyphMetrics m;
  if (TTF_GlyphMetrics32(f, cp, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) return false;
  s.metrics.Set(k, m);
  out = m;
  return true;
}

int FontChain::Kerning(int face, int pixelSize, char32_t left, char32_t right) {
  TTF_Font* f = Font(face, pixelSize);
  return f ? TTF_GetFontKerningSizeGlyphs32(f, left, right) : 0;
}

FaceLine FontChain::Line(int face, int pixelSize) {
  TTF_Font* f = Font(face, pixelSize);
  // Without a font the line still gets a usable height: size 16 gives 16 above and 4 below.
  if (!f) return {pixelSize, pixelSize / 4};
  // SDL_ttf reports descent as a negative number, while FaceLine holds it positive.
  return {TTF_FontAscent(f), -TTF_FontDescent(f)};
}

std::vector<std::string> FontChain::Describe() {
  Load();
  std::vector<std::string> out;
  for (const Entry& e : S().chain) {
    if (e.regular < 0) {
      out.push_back(e.name + ": missing");
      continue;
    }
    const Face& f = S().faces[static_cast<size_t>(e.regular)];
    out.push_back(e.name + ": " + f.family + " (" + f.path + "#" + std::to_string(f.index) + ")");
  }
  return out;
}

// Pointers handed out by Font are dead after this. The entries stay but lose their face numbers,
// which would point into an emptied list; the language is kept.
void FontChain::Close() {
  State& s = S();
  for (auto& [key, f] : s.fonts)
    if (f) TTF_CloseFont(f);
  s.fonts.clear();
  s.metrics.Clear();
  s.hasGlyph.Clear();
  s.faceFor.Clear();
  s.faces.clear();
  for (Entry& e : s.chain) e.regular = e.bold = -1;
  s.loaded = false;
}

}  // namespace zeve
