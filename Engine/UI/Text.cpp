/*
 * Turns a string with optional style tags into positioned glyph quads. Changes mark cached results
 * stale, and Rebuild later calls Place, which runs Layout, which runs Parse first if the styled
 * characters are out of date. Layout serves both measuring and placing; only a placing pass
 * replaces the glyphs and lines that Draw and CaretRect use. Enabled texts sit in a shared
 * registry, which PrepareAll walks to look terms up again after a language change.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/FontChain.h"
#include "Engine/Render/GlyphAtlas.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

namespace {

// State shared by the texts. languageVersion starts at 1 so that a text whose languageSeen_ is 0
// counts as not yet resolved.
struct Registry {
  EnabledRegistry<Text, RegistryOrder::Unordered> texts;
  std::uint64_t languageVersion = 1;
  std::uint64_t layouts = 0;
  bool listening = false;
  std::string fontLanguage;
};

Registry& R() { return EngineState::Of<Registry>(); }

// Layout may break a line after any of these characters, without a space.
bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}
// Closing punctuation that must not begin a line.
bool NoLineStart(char32_t cp) {
  switch (cp) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'）': case U'」': case U'』':
    case U'ー': case U'ッ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ': case U'：': case U'；':
    case U',': case U'.': case U'!': case U'?': case U')': case U':': case U';':
      return true;
    default: return false;
  }
}

// Accepts three names, "#rrggbb" or "#rrggbbaa", with or without quotes, and leaves `out` alone on
// failure. "#ff8000" gives red 1, green 128/255, blue 0 and alpha 1.
bool ParseColor(const std::string& v, Color& out) {
  std::string h = v;
  if (!h.empty() && h[0] == '"') h = h.substr(1, h.size() >= 2 ? h.size() - 2 : 0);
  if (h == "red") return out = {1, 0, 0, 1}, true;
  if (h == "white") return out = Color::White(), true;
  if (h == "black") return out = Color::Black(), true;
  if (h.empty() || h[0] != '#' || (h.size() != 7 && h.size() != 9)) return false;
  // std::stoi throws when it finds no digits and stops quietly at a bad second one, so every digit
  // is checked first.
  for (size_t i = 1; i < h.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(h[i]))) return false;
  auto at = [&](size_t i) { return std::stoi(h.substr(i, 2), nullptr, 16) / 255.0f; };
  out = {at(1), at(3), at(5), h.size() == 9 ? at(7) : 1.0f};
  return true;
}

}  // namespace

// A text destroyed while still listed must leave the registry, or PrepareAll would walk over a
// dead pointer.
Text::~Text() {
  if (listed_.listed()) OnDisable();
}

void Text::Deserialize(const nlohmann::json& f) {
  ReadGraphicFields(f);
  ReadField(f, "text", source_);
  ReadField(f, "term", term_);
  ReadField(f, "fontSize", fontSize_);
  ReadField(f, "alignment", alignment_);
  ReadField(f, "wrap", wrap_);
  ReadField(f, "autoSize", autoSize_);
  ReadField(f, "minSize", minSize_);
  ReadField(f, "maxSize", maxSize_);
  ReadField(f, "bold", bold_);
  ReadField(f, "richText", richText_);
  ReadField(f, "lineSpacing", lineSpacing_);
  ReadField(f, "outlineWidth", outlineWidth_);
  ReadField(f, "outlineColor", outlineColor_);
  ReadField(f, "shadow", shadow_);
  ReadField(f, "shadowOffset", shadowOffset_);
  ReadField(f, "shadowColor", shadowColor_);
  // Written as a negated test so that NaN is caught too. Parse divides by the font size for
  // <size=N>, so it must be above zero.
  if (!(fontSize_ > 0)) fontSize_ = 36;
  // Zero never matches languageVersion, so the next PrepareAll resolves the term; until then the
  // plain text is shown.
  languageSeen_ = 0;
  shown_ = source_;
  Changed(true);
}

void Text::OnEnable() {
  Graphic::OnEnable();
  Registry& r = R();
  // One listener serves all the texts. It only raises the version; the words are looked up later,
  // in PrepareAll.
  if (!r.listening) {
    r.listening = true;
    Localization::onLanguageChanged.Add([] {
      R().languageVersion++;
      UISystem::MarkLayoutDirty();
    });
  }
  r.texts.Add(this, listed_);
}

void Text::OnDisable() {
  Registry& r = R();
  r.texts.Remove(listed_);
  // The destructor also comes through here, so the base part runs only while there is a rect
  // transform.
  if (rectTransformIfAny()) Graphic::OnDisable();
}

// With `layout` the parsed runs, the placement and both preferred sizes are dropped (-1 marks an
// empty cache). Without it the text is only drawn again from the glyphs already placed.
void Text::Changed(bool layout) {
  if (layout) {
    parsed_ = false;
    dirty_ = true;
    prefWidth_ = -1;
    prefWidthFor_ = -1;
    UISystem::MarkLayoutDirty();
  }
  UISystem::MarkDirty();
}

void Text::SetText(const std::string& t) {
  // Equal text is skipped only when no term is set; otherwise the term still has to be cleared, or
  // the next language change would replace the text.
  if (term_.empty() && t == source_) return;
  term_.clear();
  source_ = t;
  shown_ = t;
  Changed(true);
}

void Text::SetTerm(const std::string& term) {
  term_ = term;
  // Marks the term as resolved for this version, so PrepareAll leaves it alone until the language
  // changes again.
  languageSeen_ = R().languageVersion;
  // Copied into the kept string, so switching between terms reuses its room.
  if (term.empty()) shown_ = source_;
  else if (!Localization::TryGet(term, Localization::CurrentLanguageCode(), shown_)) shown_ = Localization::Get(term);
  Changed(true);
}

void Text::SetFontSize(float s) {
  if (s > 0 && s != fontSize_) fontSize_ = s, Changed(true);
}
void Text::SetAlignment(TextAnchor a) {
  if (a != alignment_) alignment_ = a, Changed(true);
}
void Text::SetWrap(bool w) {
  if (w != wrap_) wrap_ = w, Changed(true);
}
void Text::SetAutoSize(bool on, float mn, float mx) {
  autoSize_ = on;
  // Keeps 1 <= minSize_ <= maxSize_, the bounds between which Place searches.
  minSize_ = std::max(1.0f, mn);
  maxSize_ = std::max(minSize_, mx);
  Changed(true);
}
void Text::SetBold(bool b) {
  if (b != bold_) bold_ = b, Changed(true);
}
void Text::SetRichText(bool on) {
  if (on != richText_) richText_ = on, Changed(true);
}
void Text::SetOutline(float w, Color c) {
  // Layout never reads the outline or the shadow, so changing either needs no new layout.
  outlineWidth_ = std::max(0.0f, w);
  outlineColor_ = c;
  Changed(false);
}
void Text::SetShadow(bool on, Vector2 off, Color c) {
  shadow_ = on;
  shadowOffset_ = off;
  shadowColor_ = c;
  Changed(false);
}
void Text::SetColor(Color c) {
  color = c;
  dirty_ = true;  // run colours are baked at placement
  Changed(false);
}

// Splits shown_ into one run per code point, each carrying the style in force there. Recognised
// tags change the style and produce no run.
void Text::Parse() {
  parsed_ = true;
  runs_.clear();
  links_.clear();
  const std::string& s = shown_;
  // The tag stacks keep their room between parses: labels are rebuilt whenever their text changes.
  struct TagStacks {
    std::vector<Color> colors;
    std::vector<float> sizes;  // multiples of the font size
    std::vector<int> linkStack;
  };
  TagStacks& stacks = EngineState::Of<TagStacks>();  // nothing kept between parses: no reset
  std::vector<Color>& colors = stacks.colors;
  std::vector<float>& sizes = stacks.sizes;
  std::vector<int>& linkStack = stacks.linkStack;
  colors.assign(1, color);
  sizes.assign(1, 1.0f);
  linkStack.clear();
  // Nested tags are counted, so <b><b>x</b>y</b> keeps y bold. Bold starts at 1 when the whole
  // text is bold, and </b> cannot take it below that.
  int bold = bold_ ? 1 : 0, under = 0, strike = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (richText_ && s[i] == '<') {
      size_t end = s.find('>', i);
      // A '<' whose '>' is missing or 64 or more bytes away is treated as text.
      if (end != std::string::npos && end - i < 64) {
        std::string tag = s.substr(i + 1, end - i - 1);
        bool closing = !tag.empty() && tag[0] == '/';
        std::string name = closing ? tag.substr(1) : tag, value;
        if (size_t eq = name.find('='); eq != std::string::npos) value = name.substr(eq + 1), name = name.substr(0, eq);
        bool known = true;
        if (name == "b") {
          bold += closing ? (bold > (bold_ ? 1 : 0) ? -1 : 0) : 1;
        } else if (name == "u") {
          under += closing ? (under > 0 ? -1 : 0) : 1;
        } else if (name == "s") {
          strike += closing ? (strike > 0 ? -1 : 0) : 1;
        } else if (name == "color") {
          Color c;
          if (closing) {
            // The bottom entry is the text's own colour and is never popped, so colors.back()
            // below stays valid after a surplus closing tag.
            if (colors.size() > 1) colors.pop_back();
          } else if (ParseColor(value, c)) {
            colors.push_back(c);
          } else {
            known = false;
          }
        } else if (name == "size") {
          if (closing) {
            if (sizes.size() > 1) sizes.pop_back();
          } else {
            char* e = nullptr;
            // Sizes are kept as multiples of the font size: at 36, both "150%" and "54" push 1.5.
            // They therefore scale with auto-size. A nested size replaces the outer one and does
            // not multiply it.
            float v = std::strtof(value.c_str(), &e);
            if (e && *e == '%' && v > 0)
              sizes.push_back(v / 100.0f);
            else if (e && *e == 0 && v > 0)
              sizes.push_back(v / fontSize_);
            else
              known = false;
          }
        } else if (name == "link") {
          if (closing) {
            if (!linkStack.empty()) linkStack.pop_back();
          } else {
            std::string id = value;
            if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
            // Ids stay in links_ after their closing tag because runs refer to them by index; only
            // the stack is popped.
            links_.push_back(id);
            linkStack.push_back(static_cast<int>(links_.size()) - 1);
          }
        } else {
          known = false;
        }
        // For an unknown tag `i` has not moved, so the '<' is decoded below as an ordinary
        // character and the rest of the tag follows it.
        if (known) {
          i = end + 1;
          continue;
        }
      }
    }
    char32_t cp = Unicode::DecodeNext(s, i);
    // Dropped so that a "\r\n" pair makes a single line break.
    if (cp == '\r') continue;
    Run r;
    r.cp = cp;
    r.color = colors.back();
    r.size = sizes.back();
    r.flags = static_cast<std::uint8_t>((bold > 0 ? kBold : 0) | (under > 0 ? kUnderline : 0) | (strike > 0 ? kStrike : 0));
    r.link = linkStack.empty() ? -1 : linkStack.back();
    runs_.push_back(r);
  }
}

// Greedy line breaking; with `place` the glyphs and lines are kept.
Vector2 Text::Layout(float size, float width, bool place) {
  if (!parsed_) Parse();
  // Measuring passes count too, including each size tried by auto-size.
  R().layouts++;
  const float ppu = PixelsPerUnit();
  const bool wrap = wrap_ && width > 0;
  if (place) {
    placed_.clear();
    lines_.clear();
  }
  // Glyph metrics are asked for in whole pixels and divided by ppu afterwards. Size 36 with a run
  // size of 1.5 at 2 pixels per unit asks for 108 pixels, before the clamp.
  auto pixelSizeOf = [&](const Run& r) {
    return std::clamp(static_cast<int>(std::lround(size * r.size * ppu)), 1, FontChain::kMaxSize);
  };
  // The metrics of 'A' give a height to lines that hold no characters.
  int baseFace = FontChain::FaceFor(U'A', bold_);
  FaceLine baseLine = FontChain::Line(baseFace, std::clamp(static_cast<int>(std::lround(size * ppu)), 1, FontChain::kMaxSize));
  float blockW = 0, y = 0;
  size_t n = runs_.size(), start = 0;
  int lines = 0;
  // The test is <= so that empty text still makes one line, and so does the end of a text that
  // finishes with a newline. `next` at n + 1 means nothing is left.
  while (start <= n) {
    // One line: [start, end), continuing at next.
    float x = 0, widthAtBreak = 0;
    size_t end = start, breakAt = std::string::npos, next = n + 1;
    for (size_t k = start; k < n; ++k) {
      const Run& r = runs_[k];
      if (r.cp == '\n') {
        end = k;
        next = k + 1;
        break;
      }
      int face = FontChain::FaceFor(r.cp, (r.flags & kBold) != 0);
      GlyphMetrics m;
      float adv = FontChain::Metrics(face, pixelSizeOf(r), r.cp, m) ? m.advance / ppu : 0;
      bool space = r.cp == ' ' || r.cp == 0x3000;
      // Needing k > start keeps at least one character on a line, so a very narrow width cannot
      // stall the loop. Spaces never cause a wrap; they hang past the edge.
      if (wrap && k > start && x + adv > width + 0.01f && !space) {
        // Prefer the last space or CJK break. Without one the word is cut before k, or one
        // character earlier when k is a closing mark, so that the mark does not start the next
        // line.
        if (breakAt != std::string::npos) {
          end = breakAt;
          x = widthAtBreak;
        } else {
          end = k;
          if (NoLineStart(r.cp) && k > start + 1) end = k - 1;  // keep closing marks with their word
        }
        // Spaces at a wrap belong to neither line, so the next line starts with a visible
        // character or a newline.
        next = end;
        while (next < n && runs_[next].cp == ' ') ++next;
        break;
      }
      // The break sits before a space but after a CJK character, and not where the following
      // character may not begin a line.
      if (space) breakAt = k, widthAtBreak = x;
      x += adv;
      if (IsCjk(r.cp) && k + 1 < n && !NoLineStart(runs_[k + 1].cp)) breakAt = k + 1, widthAtBreak = x;
      end = k + 1;
    }
    if (next == n + 1) next = end == n ? n + 1 : next;
    // Measure the line's width and height without its trailing spaces.
    float ascent = 0, descent = 0, lw = 0;
    size_t last = end;
    while (last > start && runs_[last - 1].cp == ' ') --last;
    for (size_t k = start; k < end; ++k) {
      const Run& r = runs_[k];
      int face = FontChain::FaceFor(r.cp, (r.flags & kBold) != 0);
      int px = pixelSizeOf(r);
      FaceLine fl = FontChain::Line(face, px);
      ascent = std::max(ascent, fl.ascent / ppu);
      descent = std::max(descent, fl.descent / ppu);
      GlyphMetrics m;
      float adv = FontChain::Metrics(face, px, r.cp, m) ? m.advance / ppu : 0;
      if (place) placed_.push_back({lw, 0, r.cp, face, px, r.color, r.flags, r.link, adv});
      // Trailing spaces are placed but add no width, so they do not shift centred or right-aligned
      // lines. With advances of 10, "ab  " measures 20 and both spaces stand at x 20.
      if (k < last) lw += adv;
    }
    if (ascent == 0) ascent = baseLine.ascent / ppu, descent = baseLine.descent / ppu;
    float lineH = (ascent + descent) * lineSpacing_;
    if (place) {
      Line L;
      L.x1 = lw;
      L.baseline = y + ascent;  // down from the block's top, for now
      L.ascent = ascent;
      L.descent = descent;
      // Newlines and spaces skipped at a wrap are not placed, so the line's first index is counted
      // back from the end of placed_.
      L.first = static_cast<int>(placed_.size() - (end - start));
      L.count = static_cast<int>(end - start);
      lines_.push_back(L);
    }
    blockW = std::max(blockW, lw);
    y += lineH;
    lines++;
    if (next > n) break;
    start = next;
    // When a wrap has swallowed the last spaces there is no further line; after a final newline
    // there is an empty one.
    if (start == n && runs_.back().cp != '\n') break;
  }
  if (place) lineCount_ = lines;
  return {blockW, y};
}

// Measures at fontSize_, even with auto-size on. Axis 0 passes width 0, which turns wrapping off
// and gives the natural width. The height is cached for one width at a time.
float Text::PreferredSize(int axis, float width) {
  if (axis == 0) {
    if (prefWidth_ < 0) prefWidth_ = Layout(fontSize_, 0, false).x;
    return prefWidth_;
  }
  if (prefWidthFor_ != width) {
    prefWidthFor_ = width;
    prefHeight_ = Layout(fontSize_, width, false).y;
  }
  return prefHeight_;
}

void Text::Rebuild(float pixelsPerUnit) {
  // A new scale changes how glyph sizes round to pixels, and with them the advances, so both the
  // measurements and the placement are stale.
  if (pixelsPerUnit > 0 && std::fabs(pixelsPerUnit - ppu_) > 1e-4f) {
    ppu_ = pixelsPerUnit;
    dirty_ = true;
    prefWidth_ = prefWidthFor_ = -1;
  }
  // The placement is stored in the object's space and depends on the rectangle, so a resize also
  // forces a new one.
  if (!dirty_ && rectTransform().rect() == builtRect_) return;
  Place();
}

void Text::Place() {
  dirty_ = false;
  const RectF r = rectTransform().rect();
  builtRect_ = r;
  float size = fontSize_;
  // Tries the largest size first, then halves the range until it is 0.25 or less, at most ten
  // times. From 10 to 72 that takes 8 halvings. `lo` is the largest size seen to fit, or the
  // minimum, which is used even if the text overflows.
  if (autoSize_) {
    float lo = minSize_, hi = maxSize_;
    auto fits = [&](float s) {
      Vector2 b = Layout(s, r.w, false);
      return b.x <= r.w + 0.01f && b.y <= r.h + 0.01f;
    };
    if (fits(hi)) {
      size = hi;
    } else {
      for (int it = 0; it < 10 && hi - lo > 0.25f; ++it) {
        float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
      }
      size = lo;
    }
  }
  usedSize_ = size;
  Vector2 block = Layout(size, r.w, true);
  textSize_ = block;
  // The fractions say how much of the spare room goes to the left of a line and above the block.
  // In a height of 100, a block of 40 with vf 0.5 starts 30 below the top.
  float hf = AnchorFraction(alignment_, 0), vf = AnchorFraction(alignment_, 1);
  float top = r.yMax() - (r.h - block.y) * vf;
  decos_.clear();
  linkRects_.clear();
  linkOfRect_.clear();
  for (Line& L : lines_) {
    // Until here L.x1 holds the line's width and L.baseline the distance down from the block's
    // top. x0 must be worked out before x1 becomes a position.
    float x0 = r.x + (r.w - L.x1) * hf;
    L.x0 = x0;
    L.x1 += x0;
    L.baseline = top - L.baseline;
    for (int k = L.first; k < L.first + L.count; ++k) {
      Placed& p = placed_[static_cast<size_t>(k)];
      p.x += x0;
      p.baseline = L.baseline;
      // Lines under and through, and link boxes, joined along the line.
      auto extend = [&](RectF rect, Color c, bool link) {
        if (link) {
          // Neighbouring characters of one link share a box while they touch within half a unit on
          // the same line; a link that wraps gets a separate box on the next line.
          if (!linkRects_.empty() && linkOfRect_.back() == p.link && std::fabs(linkRects_.back().xMax() - rect.x) < 0.5f &&
              linkRects_.back().y == rect.y)
            linkRects_.back().w = rect.xMax() - linkRects_.back().x;
          else
            linkRects_.push_back(rect), linkOfRect_.push_back(p.link);
          return;
        }
        decos_.push_back({rect, c});
      };
      // At least one pixel thick, so that it does not vanish on small text; at size 36 it is 2.16
      // units.
      float thick = std::max(1.0f / PixelsPerUnit(), usedSize_ * 0.06f);
      if (p.flags & kUnderline) extend({p.x, p.baseline - L.descent * 0.45f - thick, p.advance, thick}, p.color, false);
      if (p.flags & kStrike) extend({p.x, p.baseline + L.ascent * 0.3f, p.advance, thick}, p.color, false);
      if (p.link >= 0) extend({p.x, p.baseline - L.descent, p.advance, L.ascent + L.descent}, p.color, true);
    }
  }
}

// Paints from back to front: shadow, outline, then the glyphs and their lines. Nothing is laid out
// here; positions come from the last Place.
void Text::Draw(UIBatch& batch, float alpha) {
  if (placed_.empty() || !batch.device()) {
    // Headless: the same work is counted by the batch without a device.
    if (!placed_.empty()) batch.Quad(0, builtRect_, 0, 0, 0, 0, DrawColor(alpha));
    return;
  }
  RenderDevice& dev = *batch.device();
  const float ppu = PixelsPerUnit();
  const float N = GlyphAtlas::kPageSize;
  int outline = static_cast<int>(std::lround(outlineWidth_ * ppu));
  // Tint and alpha are multiplied in while drawing, so a fade leaves the placement untouched.
  Color t = tint;
  t.a *= alpha;
  auto pass = [&](int ol, Vector2 offset, const Color* only) {
    for (const Placed& p : placed_) {
      const GlyphImage& g = GlyphAtlas::Get(p.face, p.pixelSize, ol, p.cp);
      if (g.page < 0) continue;
      TextureId tex = GlyphAtlas::PageTexture(dev, g.page);
      // Atlas offsets and sizes are in pixels, so they are divided by ppu: a glyph 20 pixels wide
      // at 2 pixels per unit covers 10 units.
      float left = p.x + g.offsetX / ppu + offset.x, top = p.baseline + g.offsetY / ppu + offset.y;
      RectF q{left, top - g.h / ppu, g.w / ppu, g.h / ppu};
      Color c = only ? *only : p.color;
      c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
      // The v coordinates are swapped because y grows upward here, while the glyph's bottom edge
      // is at g.y + g.h in the page.
      batch.Quad(tex, q, g.x / N, (g.y + g.h) / N, (g.x + g.w) / N, g.y / N, c);
    }
  };
  auto lines = [&](Vector2 offset, const Color* only) {
    // Lines are stretched from a white spot in page 0, so they can share a draw call with glyphs
    // on that page.
    if (decos_.empty() || GlyphAtlas::PageCount() == 0) return;
    float u, v;
    GlyphAtlas::WhiteUV(u, v);
    TextureId tex = GlyphAtlas::PageTexture(dev, 0);
    for (const Deco& d : decos_) {
      Color c = only ? *only : d.color;
      c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
      batch.Quad(tex, {d.rect.x + offset.x, d.rect.y + offset.y, d.rect.w, d.rect.h}, u, v, u, v, c);
    }
  };
  if (shadow_) {
    // The shadow uses the outlined glyph shape, so it is as wide as the text it lies under.
    pass(outline, shadowOffset_, &shadowColor_);
    lines(shadowOffset_, &shadowColor_);
  }
  if (outline > 0) pass(outline, {0, 0}, &outlineColor_);
  pass(0, {0, 0}, nullptr);
  lines({0, 0}, nullptr);
}

RectF Text::CaretRect(int index) const {
  const RectF& r = builtRect_;
  float h = usedSize_;
  // Before the first placement there are no lines, so the caret takes the spot where a single line
  // of the used size would be aligned.
  if (lines_.empty()) {
    float hf = AnchorFraction(alignment_, 0), vf = AnchorFraction(alignment_, 1);
    return {r.x + r.w * hf, r.yMax() - (r.h - h) * vf - h, 0, h};
  }
  for (const Line& L : lines_) {
    int end = L.first + L.count;
    bool last = &L == &lines_.back();
    if (index < end || last) {
      float x = L.x0;
      // Advances are summed because trailing spaces all share one placed x.
      for (int k = L.first; k < std::min(index, end); ++k) x += placed_[static_cast<size_t>(k)].advance;
      if (index >= end && end > L.first && placed_[static_cast<size_t>(end - 1)].cp == '\n') x = L.x0;
      return {x, L.baseline - L.descent, 0, L.ascent + L.descent};
    }
  }
  return {};
}

// Tests the boxes of the last placement, in the object's space. A measuring pass may have parsed
// new text since then, so the stored index is checked against links_ before use.
std::string Text::LinkAt(Vector2 screen) const {
  if (!rectTransformIfAny()) return {};
  Vector2 local;
  if (!rectTransformIfAny()->ScreenToLocal(screen, local)) return {};
  for (size_t i = 0; i < linkRects_.size(); ++i)
    if (linkRects_[i].Contains(local) && linkOfRect_[i] >= 0 && linkOfRect_[i] < static_cast<int>(links_.size()))
      return links_[static_cast<size_t>(linkOfRect_[i])];
  return {};
}

bool Text::OnPointerDown(PointerEventData& d) { return !LinkAt(d.position).empty(); }

bool Text::OnPointerClick(PointerEventData& d) {
  std::string id = LinkAt(d.position);
  if (id.empty()) return false;
  onLinkClick.Invoke(id);
  return true;
}

// Counts every occurrence and reads the raw shown text, tags included. Spaces and control
// characters below them are skipped.
int Text::MissingGlyphs() const {
  int missing = 0;
  size_t i = 0;
  while (i < shown_.size()) {
    char32_t cp = Unicode::DecodeNext(shown_, i);
    if (cp > ' ' && !FontChain::Covers(cp)) missing++;
  }
  return missing;
}

bool Text::PrepareAll() {
  Registry& r = R();
  bool changed = false;
  const std::string& lang = Localization::CurrentLanguageCode();
  // The font language is set before terms are resolved. Every text is marked, even one without a
  // term, because the same characters may now come from another face.
  if (lang != r.fontLanguage) {
    r.fontLanguage = lang;
    FontChain::SetLanguage(lang);
    for (Text* t : r.texts.items()) t->Changed(true);
    changed = true;
  }
  for (Text* t : r.texts.items()) {
    if (t->term_.empty() || t->languageSeen_ == r.languageVersion) continue;
    // Stamped even if the words turn out the same, so the lookup happens once per version. Equal
    // words keep their layout.
    t->languageSeen_ = r.languageVersion;
    std::string now = Localization::Get(t->term_);
    if (now != t->shown_) {
      t->shown_ = std::move(now);
      t->Changed(true);
      changed = true;
    }
  }
  return changed;
}

std::uint64_t Text::LayoutCount() { return R().layouts; }

}  // namespace zeve
