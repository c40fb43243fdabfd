#pragma once
// Text: words drawn with the font chain, laid out in the object's rectangle.
//
// The shown words come from `term` through the localisation table when it is set (and again on
// every language change), else from `text`. Designer fields: "text", "term", "fontSize" (canvas
// units), "color", "alignment" (TextAnchor), "wrap", "autoSize" with "minSize"/"maxSize", "bold",
// "richText", "lineSpacing", "outlineWidth"/"outlineColor", "shadow"/"shadowOffset"/"shadowColor".
//
// Rich text (when richText is on): <color=#rrggbb[aa]>, <size=N> or <size=N%>, <b>, <s>, <u>,
// <link="id"> and their closing tags; anything else is shown as written. Lines break at spaces and
// between CJK characters; a word longer than the line breaks between letters, never inside a
// character. Glyphs come from the glyph atlas at the size they are shown, so a text that did not
// change is drawn without laying it out again or allocating.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/EnabledRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"

namespace zeve {

class Text : public Graphic {
 public:
  ~Text() override;
  void Deserialize(const nlohmann::json& f) override;
  void OnEnable() override;
  void OnDisable() override;

  const std::string& text() const { return source_; }
  void SetText(const std::string& text);  // shown as it stands (clears the term)
  const std::string& term() const { return term_; }
  void SetTerm(const std::string& term);  // resolved now and on each language change
  // What is shown (the term's words, or the text).
  const std::string& shownText() const { return shown_; }

  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  void SetWrap(bool wrap);
  void SetAutoSize(bool on, float minSize, float maxSize);
  void SetBold(bool bold);
  void SetRichText(bool on);
  bool richText() const { return richText_; }
  void SetOutline(float width, Color color);
  void SetShadow(bool on, Vector2 offset, Color color);
  void SetColor(Color c);

  // The size used by the last layout (auto-size picks it between its bounds).
  float shownFontSize() const { return usedSize_; }
  // Lines of the last layout, and their text width and height (canvas units).
  int lineCount() const { return lineCount_; }
  Vector2 textSize() const { return textSize_; }
  // Where a caret before the character at `index` (a code point of the shown text, rich text
  // off) stands: x and the line's bottom, and the line's height (the object's space).
  RectF CaretRect(int index) const;
  // The link under a screen point ("" when none).
  std::string LinkAt(Vector2 screen) const;
  // A link was clicked (its id).
  Action<const std::string&> onLinkClick;
  // Code points the font chain could not draw (tofu) in the shown text.
  int MissingGlyphs() const;

  float PreferredSize(int axis, float width) override;
  void Rebuild(float pixelsPerUnit) override;
  void Draw(UIBatch& batch, float alpha) override;
  bool OnPointerDown(PointerEventData& d) override;
  bool OnPointerClick(PointerEventData& d) override;

  // Re-reads terms after a language change; true when any text changed (UISystem calls it).
  static bool PrepareAll();
  // How many texts are laid out again (tests: unchanged texts are not).
  static std::uint64_t LayoutCount();

  enum Flags : std::uint8_t { kBold = 1, kUnderline = 2, kStrike = 4 };
  struct Run {  // a character with its style
    char32_t cp = 0;
    Color color;
    float size = 0;  // canvas units
    std::uint8_t flags = 0;
    int link = -1;
  };
  struct Placed {
    float x = 0, baseline = 0;  // canvas units, the object's space
    char32_t cp = 0;
    int face = 0, pixelSize = 0;
    Color color;
    std::uint8_t flags = 0;
    int link = -1;
    float advance = 0;
  };
  struct Line {
    float x0 = 0, x1 = 0, baseline = 0, ascent = 0, descent = 0;
    int first = 0, count = 0;
  };

 private:
  void Changed(bool layout);
  void Parse();
  // Lays the runs out at `size` into `width`; returns the size of the block.
  Vector2 Layout(float size, float width, bool place);
  void Place();
  float PixelsPerUnit() const { return ppu_ > 0 ? ppu_ : 1; }

  std::string source_, term_, shown_;
  float fontSize_ = 36;
  Color outlineColor_ = Color::Black();
  float outlineWidth_ = 0;
  bool shadow_ = false;
  Vector2 shadowOffset_{2, -2};
  Color shadowColor_{0, 0, 0, 0.5f};
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true, autoSize_ = false, bold_ = false, richText_ = true;
  float minSize_ = 10, maxSize_ = 72, lineSpacing_ = 1;

  std::vector<Run> runs_;
  struct Deco {
    RectF rect;
    Color color;
  };
  std::vector<Deco> decos_;
  float prefWidthFor_ = -1, prefHeight_ = 0, prefWidth_ = -1;
  std::vector<std::string> links_;
  std::vector<Placed> placed_;
  std::vector<Line> lines_;
  std::vector<RectF> linkRects_;
  std::vector<int> linkOfRect_;
  bool parsed_ = false, dirty_ = true;
  float ppu_ = 1, usedSize_ = 36;
  RectF builtRect_;
  int lineCount_ = 0;
  Vector2 textSize_;
  std::uint64_t languageSeen_ = 0;
  RegistrySlot listed_;
};

}  // namespace zeve
