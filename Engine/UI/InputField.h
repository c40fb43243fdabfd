#pragma once
// InputField: one line (or several) of text typed by the player through the platform's text
// input, with the input method's composition shown at the caret until it is committed.
//
// Designer fields: "text", "characterLimit" (code points, 0: none), "multiLine", "textComponent"
// and "placeholder" (paths to Texts), "caretColor", "selectionColor".
// Keys while focused: arrows and Home/End move the caret (Shift selects), Backspace and Delete
// remove a character or the selection, Enter submits (a new line when multiLine and Shift),
// Escape gives up focus. The limit counts code points, so nothing is ever cut inside one.
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Selectable.h"

namespace zeve {

class Image;
class Text;

class InputField : public Selectable {
 public:
  int characterLimit = 0;
  bool multiLine = false;
  std::string textComponentPath, placeholderPath;
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  Color selectionColor{0.66f, 0.81f, 1, 0.75f};

  Action<const std::string&> onValueChanged, onSubmit, onEndEdit;
  Action<> onFocus;

  void Deserialize(const nlohmann::json& f) override;
  void Start() override;
  void Update() override;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  void Focus();
  // Caret and selection anchor, in code points.
  int caret() const { return caret_; }
  int selectionAnchor() const { return anchor_; }
  void SetCaret(int caret, bool extendSelection = false);
  const std::string& composition() const { return composition_; }
  Text* textComponent() const;

  bool OnPointerDown(PointerEventData&) override;
  bool OnPointerClick(PointerEventData&) override { return IsInteractable(); }
  void OnSelect() override;
  void OnDeselect() override;
  bool OnKey(Key key) override;
  bool OnMove(MoveDirection) override { return focused_; }
  void OnTextInput(const char* utf8) override;
  void OnTextComposition(const char* utf8, int cursor) override;

 private:
  void Insert(const std::string& utf8);
  void DeleteSelection();
  void Show();
  void Set(const std::string& t, bool notify);
  int Length() const;
  size_t ByteOf(int codePoint) const;

  std::string text_, composition_;
  int caret_ = 0, anchor_ = 0;
  bool focused_ = false;
  Ref<Text> textComponent_, placeholder_;
  Ref<Image> caretImage_, selectionImage_;
  float blink_ = 0;
  int imeRect_[3] = {-1, -1, -1};
};

}  // namespace zeve
