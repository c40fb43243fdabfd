#pragma once
// Selectable: the base of every control. It shows its state on a target graphic, by colour
// (tint fades over fadeDuration of unscaled time) or by sprite (the target must be an Image),
// and refuses input while it or a canvas group above is not interactable.
//
// Designer fields: "interactable", "transition" (None | ColorTint | SpriteSwap), "targetGraphic"
// (a path from this object, "" for this object's own graphic), "colors" {"normalColor",
// "highlightedColor", "pressedColor", "selectedColor", "disabledColor", "fadeDuration"},
// "spriteState" {"highlightedSprite", "pressedSprite", "selectedSprite", "disabledSprite"}.
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/EnabledRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/UIBehaviour.h"

namespace zeve {

class Graphic;
class Image;

enum class Transition { None, ColorTint, SpriteSwap };
NLOHMANN_JSON_SERIALIZE_ENUM(Transition, {{Transition::None, "None"}, {Transition::ColorTint, "ColorTint"},
                                          {Transition::SpriteSwap, "SpriteSwap"}})
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;
};
void from_json(const nlohmann::json& j, ColorBlock& c);

struct SpriteState {
  const Sprite* highlightedSprite = nullptr;
  const Sprite* pressedSprite = nullptr;
  const Sprite* selectedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
};
void from_json(const nlohmann::json& j, SpriteState& s);

// Finds an object by a path from `from`: "" is `from`, "a/b" its descendants, "../x" goes up.
class GameObject;
GameObject* ResolveUIPath(GameObject& from, const std::string& path);

class Selectable : public UIBehaviour {
 public:
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  std::string targetGraphicPath;

  ~Selectable() override;
  void Deserialize(const nlohmann::json& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  SelectionState state() const;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  void Select();

  void OnPointerEnter(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  bool OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnSelect() override;
  void OnDeselect() override;

  static const std::vector<Selectable*>& All();

 protected:
  void ReadSelectableFields(const nlohmann::json& f);
  void ApplyState(bool instant);
  bool hovered_ = false, pressed_ = false, selected_ = false;

 private:
  bool interactable_ = true;
  Ref<Graphic> target_;
  const Sprite* normalSprite_ = nullptr;
  Color fromTint_ = Color::White(), toTint_ = Color::White();
  float fadeT_ = 1;
  RegistrySlot listed_;
  SelectionState shown_ = SelectionState::Normal;
  bool lastInteractable_ = true;
};

// Button: raises onClick when clicked (or submitted) while interactable.
class Button : public Selectable {
 public:
  Action<> onClick;
  void Deserialize(const nlohmann::json& f) override { ReadSelectableFields(f); }
  bool OnPointerClick(PointerEventData&) override;
  bool OnSubmit() override;
};

class ToggleGroup;

// Toggle: on or off; shows `graphic` (a path, the check mark) while on; one of a group.
class Toggle : public Selectable {
 public:
  std::string graphicPath, groupPath;
  Action<bool> onValueChanged;

  void Deserialize(const nlohmann::json& f) override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* g);
  ToggleGroup* group() const;
  Graphic* checkGraphic() const;
  bool OnPointerClick(PointerEventData&) override;
  bool OnSubmit() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  bool isOn_ = false;
  Ref<Graphic> check_;
  Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff false, exactly one once any is.
class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff = false;
  ZEVE_FIELDS(allowSwitchOff)
  // The live toggles of the group, in the order they joined.
  std::vector<Toggle*> toggles() const;
  Toggle* ActiveToggle() const;

 private:
  friend class Toggle;
  void Add(Toggle* t);
  void Remove(Toggle* t);
  void TurnedOn(Toggle* t);
  std::vector<Ref<Toggle>> toggles_;  // a toggle may be destroyed while in the group
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
NLOHMANN_JSON_SERIALIZE_ENUM(SliderDirection, {{SliderDirection::LeftToRight, "LeftToRight"},
                                               {SliderDirection::RightToLeft, "RightToLeft"},
                                               {SliderDirection::BottomToTop, "BottomToTop"},
                                               {SliderDirection::TopToBottom, "TopToBottom"}})

// Slider: a value between minValue and maxValue (whole numbers when asked) set by pressing or
// dragging along its rectangle or by the arrow keys; sizes `fillRect` and moves `handleRect`.
class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  std::string fillRectPath, handleRectPath;
  Action<float> onValueChanged;

  void Deserialize(const nlohmann::json& f) override;
  void Start() override;
  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool OnPointerDown(PointerEventData&) override;
  bool OnInitializePotentialDrag(PointerEventData&) override { return IsInteractable(); }
  void OnDrag(PointerEventData&) override;
  bool OnMove(MoveDirection) override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void FromPointer(Vector2 screen);
  void UpdateVisuals();
  float value_ = 0;
  Ref<class RectTransform> fill_, handle_;
};

}  // namespace zeve
