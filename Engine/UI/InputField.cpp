/*
 * Edits one string through typed text, keys and pointer presses, and mirrors it into a label. The
 * caret and the selection anchor are code point indices into text_; where they differ, the span
 * between them is the selection, and ByteOf turns them into byte offsets. Edits change text_
 * first, then call Show, and fire onValueChanged last, so a handler finds the label already up to
 * date. Composition text from the input method stays apart from text_ and is only overlaid by
 * Show. Update places the caret and selection images each frame from the label's CaretRect, and
 * these images exist only once Start has found the label.
 */
#include "Engine/UI/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Text/Unicode.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

namespace zeve {
namespace {
// The loop has no step of its own: DecodeNext moves i past each code point.
int CountCodePoints(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size();) Unicode::DecodeNext(s, i), ++n;
  return n;
}
bool ShiftHeld() {
  return InputSystem::devices().IsKeyDown(Key::LeftShift) || InputSystem::devices().IsKeyDown(Key::RightShift);
}
bool CtrlHeld() {
  return InputSystem::devices().IsKeyDown(Key::LeftCtrl) || InputSystem::devices().IsKeyDown(Key::RightCtrl);
}
}  // namespace

void InputField::Deserialize(const nlohmann::json& f) {
  ReadSelectableFields(f);
  ReadField(f, "text", text_);
  ReadField(f, "characterLimit", characterLimit);
  ReadField(f, "multiLine", multiLine);
  ReadField(f, "textComponent", textComponentPath);
  ReadField(f, "placeholder", placeholderPath);
  ReadField(f, "caretColor", caretColor);
  ReadField(f, "selectionColor", selectionColor);
  // Zero means no limit in Set and Insert, so a negative value falls back to that.
  if (characterLimit < 0) characterLimit = 0;
}

void InputField::Start() {
  if (!textComponentPath.empty())
    if (GameObject* go = ResolveUIPath(gameObject(), textComponentPath)) textComponent_ = go->GetComponent<Text>();
  if (!placeholderPath.empty())
    if (GameObject* go = ResolveUIPath(gameObject(), placeholderPath)) placeholder_ = go->GetComponent<Text>();
  if (Text* label = textComponent_.get(); label && gameObject().scene()) {
    label->SetRichText(false);  // typed text is shown as typed
    // Both images are children of the label with their pivot in the lower left corner, which lets
    // Update place them by a rectangle's x and y. They stay disabled until Update turns them on.
    auto make = [&](const char* name, Color c) {
      GameObject& go = gameObject().scene()->CreateGameObject(name, &label->gameObject());
      RectTransform& rt = RectTransform::Ensure(go);
      rt.SetPivot({0, 0});
      Image& img = go.AddComponent<Image>();
      img.color = c;
      img.raycastTarget = false;
      img.SetEnabled(false);
      return &img;
    };
    selectionImage_ = make("Selection", selectionColor);
    caretImage_ = make("Caret", caretColor);
  }
  // Deserialize stores text_ as it is read, so an over-long value is cut here, without
  // onValueChanged.
  if (characterLimit > 0 && Length() > characterLimit) Set(text_, false);
  caret_ = anchor_ = Length();
  Show();
}

Text* InputField::textComponent() const { return textComponent_.get(); }

int InputField::Length() const { return CountCodePoints(text_); }

// Walks from the start of the text, so the cost grows with cp. A cp past the end gives the text's
// size in bytes, and zero or less gives 0. In "aéb", with é taking two bytes, ByteOf(2) is 3.
size_t InputField::ByteOf(int cp) const {
  size_t i = 0;
  for (int n = 0; n < cp && i < text_.size(); ++n) Unicode::DecodeNext(text_, i);
  return i;
}

// Line breaks dropped from a single-line field don't count towards the limit: with a limit of 3,
// "a\nbcd" becomes "abc".
void InputField::Set(const std::string& t, bool notify) {
  // Keep whole code points up to the limit.
  std::string clean;
  int n = 0;
  for (size_t i = 0; i < t.size();) {
    if (characterLimit > 0 && n >= characterLimit) break;
    char32_t cp = Unicode::DecodeNext(t, i);
    if (!multiLine && (cp == '\n' || cp == '\r')) continue;
    Unicode::Append(clean, cp);
    ++n;
  }
  // Compared before the move, which leaves clean without a dependable value.
  bool changed = clean != text_;
  text_ = std::move(clean);
  // n is the new length in code points; a shorter text must not leave either index beyond its end.
  caret_ = std::min(caret_, n);
  anchor_ = std::min(anchor_, n);
  Show();
  if (changed && notify) onValueChanged.Invoke(text_);
}

// A handler of onValueChanged runs inside Set, before the caret has moved to the end of the new
// text.
void InputField::SetText(const std::string& t) {
  Set(t, true);
  caret_ = anchor_ = Length();
  Show();
}
void InputField::SetTextWithoutNotify(const std::string& t) {
  Set(t, false);
  caret_ = anchor_ = Length();
  Show();
}

// Clamps, so callers may pass caret_ - 1 or caret_ + 1 without checking the ends. With extend the
// anchor stays put and the selection grows or shrinks; otherwise the two meet and nothing is
// selected. Resetting blink_ shows the caret at once after a move.
void InputField::SetCaret(int c, bool extend) {
  caret_ = std::clamp(c, 0, Length());
  if (!extend) anchor_ = caret_;
  blink_ = 0;
  Show();
}

// Only asks for the selection; focused_ itself changes in OnSelect.
void InputField::Focus() { EventSystem::SetSelected(&rectTransform()); }

void InputField::OnSelect() {
  Selectable::OnSelect();
  // Starting only from the unfocused state pairs each SDL_StartTextInput with the stop in
  // OnDeselect.
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  composition_.clear();
  SDL_StartTextInput();
  onFocus.Invoke();
  Show();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  // A field that refused focus in OnSelect ends here, so it fires no onEndEdit.
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  SDL_StopTextInput();
  anchor_ = caret_;
  Show();
  onEndEdit.Invoke(text_);
}

bool InputField::OnPointerDown(PointerEventData& d) {
  if (!Selectable::OnPointerDown(d)) return false;
  if (Text* label = textComponent_.get()) {
    // The caret goes to the character boundary nearest the press.
    Vector2 local;
    if (label->rectTransform().ScreenToLocal(d.position, local)) {
      // Tries each boundary, including the one after the last character, hence i <= Length(). The
      // vertical distance weighs 1000 times the horizontal one, so the line is chosen before the
      // column: a boundary 40 units aside on the pressed line scores 40, one that is 1 unit off
      // vertically at least 1000. On a tie the earlier index stays.
      int best = 0;
      float bestD = 1e30f;
      for (int i = 0; i <= Length(); ++i) {
        RectF c = label->CaretRect(i);
        float dy = local.y < c.y ? c.y - local.y : local.y > c.yMax() ? local.y - c.yMax() : 0;
        float dd = dy * 1000 + std::abs(local.x - c.x);
        if (dd < bestD) bestD = dd, best = i;
      }
      SetCaret(best);
    }
  }
  return true;
}

// Neither refreshes the label nor fires an event; the callers do both. With the anchor at 4 and
// the caret at 1, code points 1 to 3 go and both indices end at 1.
void InputField::DeleteSelection() {
  if (anchor_ == caret_) return;
  int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
  size_t ba = ByteOf(a), bb = ByteOf(b);
  text_.erase(ba, bb - ba);
  caret_ = anchor_ = a;
}

void InputField::Insert(const std::string& utf8) {
  std::string before = text_;
  DeleteSelection();
  // Measured after the deletion, so replaced characters free their room: a full field with a limit
  // of 5 and 2 characters selected takes 2 new ones. If the text is already over the limit, room
  // is negative and nothing is added.
  int room = characterLimit > 0 ? characterLimit - Length() : 1 << 30;
  std::string add;
  int n = 0;
  for (size_t i = 0; i < utf8.size() && n < room;) {
    char32_t cp = Unicode::DecodeNext(utf8, i);
    // Control characters such as tab and carriage return are dropped, so "\r\n" arrives as "\n" in
    // a multi-line field and as nothing in a single-line one.
    if (cp < 0x20 && !(multiLine && cp == '\n')) continue;
    Unicode::Append(add, cp);
    ++n;
  }
  text_.insert(ByteOf(caret_), add);
  caret_ += n;
  anchor_ = caret_;
  blink_ = 0;
  Show();
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::OnTextInput(const char* utf8) {
  if (!focused_ || !IsInteractable()) return;
  // Cleared before Insert calls Show, or the committed text would appear next to its own
  // composition.
  composition_.clear();
  Insert(utf8);
}

void InputField::OnTextComposition(const char* utf8, int) {
  if (!focused_) return;
  // text_ is untouched, so composing fires no onValueChanged and uses up none of the limit.
  composition_ = utf8;
  Show();
}

bool InputField::OnKey(Key key) {
  if (!focused_) return false;
  bool shift = ShiftHeld();
  std::string before = text_;
  switch (key) {
    case Key::Backspace:
      // With nothing selected, the anchor steps back to select one code point for DeleteSelection.
      // At the start of the text the two stay equal and nothing is deleted.
      if (anchor_ == caret_ && caret_ > 0) anchor_ = caret_ - 1;
      DeleteSelection();
      break;
    case Key::Delete:
      if (anchor_ == caret_ && caret_ < Length()) anchor_ = caret_ + 1;
      DeleteSelection();
      break;
    // Without Shift an existing selection collapses to its edge instead of moving on: with the
    // anchor at 2 and the caret at 5, Left goes to 2 and Right to 5.
    case Key::LeftArrow: SetCaret(!shift && anchor_ != caret_ ? std::min(anchor_, caret_) : caret_ - 1, shift); return true;
    case Key::RightArrow: SetCaret(!shift && anchor_ != caret_ ? std::max(anchor_, caret_) : caret_ + 1, shift); return true;
    case Key::Home: SetCaret(0, shift); return true;
    case Key::End: SetCaret(Length(), shift); return true;
    case Key::A:
      // A plain A is still reported as handled; its letter comes through OnTextInput.
      if (!CtrlHeld()) return true;
      anchor_ = 0;
      caret_ = Length();
      Show();
      return true;
    case Key::Enter:
      if (multiLine && shift) {
        Insert("\n");
        return true;
      }
      // Submit handlers run before the selection is cleared.
      onSubmit.Invoke(text_);
      EventSystem::SetSelected(nullptr);
      return true;
    case Key::Escape: EventSystem::SetSelected(nullptr); return true;
    case Key::UpArrow:
    case Key::DownArrow: return true;
    default: return true;  // letters come as text
  }
  // Only Backspace and Delete get here; comparing with before keeps the event from firing when
  // there was nothing to delete.
  Show();
  if (text_ != before) onValueChanged.Invoke(text_);
  return true;
}

void InputField::Show() {
  if (Text* label = textComponent_.get()) {
    std::string shown = text_;
    // Inserted into a copy at the caret, so the label can be longer than text_ while composing.
    if (!composition_.empty()) shown.insert(ByteOf(caret_), composition_);
    label->SetText(shown);
  }
  if (Text* hint = placeholder_.get()) hint->SetEnabled(text_.empty() && composition_.empty());
  UISystem::MarkDirty();
}

void InputField::Update() {
  Selectable::Update();
  Text* label = textComponent_.get();
  if (!label) return;
  // Unscaled time keeps the caret blinking when game time is slowed or stopped. The caret is on
  // for the first half of each unit: blink_ at 1.3 shows it, at 1.7 hides it.
  blink_ += Time::unscaledDeltaTime;
  bool caretOn = focused_ && anchor_ == caret_ && std::fmod(blink_, 1.0f) < 0.5f;
  int compLen = CountCodePoints(composition_);
  // The label also holds the composition, so the caret is drawn after it: caret 3 with 2 composed
  // code points uses index 5.
  RectF c = label->CaretRect(caret_ + compLen);
  RectTransform& parent = label->rectTransform();
  // Anchoring at the label's pivot makes the anchored position a point in the label's local space,
  // the one CaretRect is compared in by OnPointerDown.
  auto place = [&](Image* img, RectF r) {
    RectTransform& rt = img->rectTransform();
    rt.SetAnchors(parent.pivot(), parent.pivot());
    rt.SetAnchoredPosition({r.x, r.y});
    rt.SetSizeDelta({r.w, r.h});
  };
  // The input method's candidate list opens beside the caret.
  if (focused_)
    if (Canvas* canvas = parent.rootCanvas()) {
      Affine2 m = canvas->toScreen() * parent.canvasMatrix();
      Vector2 top = m.Apply({c.x, c.yMax()}), bottom = m.Apply({c.x, c.y});
      // The transform may flip y, so the upper edge is the smaller of the two and the height is
      // taken as absolute, at least one pixel.
      SDL_Rect r{static_cast<int>(top.x), static_cast<int>(std::min(top.y, bottom.y)), 1,
                 std::max(1, static_cast<int>(std::fabs(bottom.y - top.y)))};
      // The width is constant, so x, y and height suffice to tell whether SDL needs a new
      // rectangle.
      if (r.x != imeRect_[0] || r.y != imeRect_[1] || r.h != imeRect_[2]) {
        imeRect_[0] = r.x, imeRect_[1] = r.y, imeRect_[2] = r.h;
        SDL_SetTextInputRect(&r);
      }
    }
  if (Image* caret = caretImage_.get()) {
    if (caretOn != caret->enabled()) caret->SetEnabled(caretOn), UISystem::MarkDirty();
    // The width follows the font size but is at least 2: size 50 gives 3, size 20 would give 1.2
    // and becomes 2.
    if (caretOn) place(caret, {c.x, c.y, std::max(2.0f, label->shownFontSize() * 0.06f), c.h});
  }
  bool sel = focused_ && anchor_ != caret_;
  if (Image* selection = selectionImage_.get()) {
    if (sel != selection->enabled()) selection->SetEnabled(sel);
    if (sel) {
      RectF a = label->CaretRect(std::min(anchor_, caret_)), b = label->CaretRect(std::max(anchor_, caret_));
      place(selection, {a.x, b.y, std::max(0.0f, b.x - a.x), a.yMax() - b.y});
    }
  }
}

}  // namespace zeve
