#pragma once
// Dropdown: shows the chosen option in its caption; a click opens the list of options below it
// (drawn over everything, with a blocker behind it that closes the list when pressed), and a
// click on an option chooses it and closes the list. Options are terms of the localisation
// table (or plain texts), so the list follows the language.
//
// Designer fields: "options" ([{"term": ..} or {"text": ..}]), "value", "captionText" (path to
// a Text), "itemHeight", "fontSize", "listColor", "itemColor".
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Selectable.h"

namespace zeve {

class GameObject;
class Text;

struct DropdownOption {
  std::string term, text;
};
void from_json(const nlohmann::json& j, DropdownOption& o);

class Dropdown : public Selectable {
 public:
  std::vector<DropdownOption> options;
  std::string captionTextPath;
  float itemHeight = 60, fontSize = 32;
  Color listColor{1, 1, 1, 1}, itemColor{0.95f, 0.95f, 0.95f, 1}, textColor{0.2f, 0.2f, 0.2f, 1};
  Action<int> onValueChanged;

  void Deserialize(const nlohmann::json& f) override;
  void Start() override;
  void OnDisable() override;

  int value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void SetOptions(std::vector<DropdownOption> opts);
  bool isExpanded() const;
  void Show();
  void Hide();
  // The list's option objects while it is open (tests click them).
  std::vector<GameObject*> items() const;

  bool OnPointerClick(PointerEventData&) override;
  bool OnSubmit() override;
  bool OnCancel() override;

 private:
  void Refresh();
  void Set(int v, bool notify);
  int value_ = 0;
  Ref<Text> caption_;
  Ref<GameObject> list_, blocker_;
  std::vector<Ref<GameObject>> items_;
};

}  // namespace zeve
