/*
 * Shows the chosen option in a caption and builds a list of option buttons each time it opens.
 * Show puts a blocker under the root canvas and the list under the dropdown, each on a canvas of
 * its own; Hide destroys both. Clicking an item goes through Set, which clamps, stores, refreshes
 * the caption and notifies, and then closes the list. Whether the dropdown is open is not stored
 * separately: it follows from the reference to the list being live.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

// A plain string is literal text. An object can also carry a term, which ShowOption prefers to the
// text when it is not empty.
void from_json(const nlohmann::json& j, DropdownOption& o) {
  if (j.is_string()) {
    o.text = j.get<std::string>();
    return;
  }
  o.term = j.value("term", std::string());
  o.text = j.value("text", std::string());
}

namespace {
void ShowOption(Text& t, const DropdownOption& o) {
  if (!o.term.empty())
    t.SetTerm(o.term);
  else
    t.SetText(o.text);
}
// A blocker press closes the list it belongs to.
class DropdownBlocker : public Graphic {
 public:
  // A weak reference, since the dropdown may be gone by the time the blocker is clicked.
  Ref<Dropdown> owner;
  void Draw(UIBatch&, float) override {}
  bool OnPointerDown(PointerEventData&) override { return true; }
  bool OnPointerClick(PointerEventData&) override {
    if (Dropdown* d = owner.get()) d->Hide();
    return true;
  }
};
}  // namespace

void Dropdown::Deserialize(const nlohmann::json& f) {
  ReadSelectableFields(f);
  ReadField(f, "options", options);
  // Taken as read; Start brings it into range once the options are known.
  ReadField(f, "value", value_);
  ReadField(f, "captionText", captionTextPath);
  ReadField(f, "itemHeight", itemHeight);
  ReadField(f, "fontSize", fontSize);
  ReadField(f, "listColor", listColor);
  ReadField(f, "itemColor", itemColor);
  ReadField(f, "textColor", textColor);
}

void Dropdown::Start() {
  if (!captionTextPath.empty())
    if (GameObject* go = ResolveUIPath(gameObject(), captionTextPath)) caption_ = go->GetComponent<Text>();
  // With 3 options a stored 5 becomes 2. Empty options are handled apart, because std::clamp is
  // undefined when its upper bound, here -1, lies below its lower one.
  value_ = options.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
  Refresh();
}

void Dropdown::OnDisable() {
  // The blocker hangs under the root canvas, not under this object, so it would stay behind if it
  // were not removed here.
  Hide();
  Selectable::OnDisable();
}

// With no options the caption keeps the text it had.
void Dropdown::Refresh() {
  Text* caption = caption_.get();
  if (caption && value_ >= 0 && value_ < static_cast<int>(options.size())) ShowOption(*caption, options[static_cast<size_t>(value_)]);
}

bool Dropdown::isExpanded() const { return static_cast<bool>(list_); }

std::vector<GameObject*> Dropdown::items() const {
  std::vector<GameObject*> live;
  for (const Ref<GameObject>& item : items_)
    if (GameObject* go = item.get()) live.push_back(go);
  return live;
}

// The selection is kept by index, not by text, and onValueChanged is not called even if clamping
// moves it. An open list closes because its items show the old options.
void Dropdown::SetOptions(std::vector<DropdownOption> opts) {
  options = std::move(opts);
  value_ = options.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
  if (isExpanded()) Hide();
  Refresh();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  if (options.empty()) return;
  v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  // Choosing the current value again raises no event.
  if (v == value_) return;
  // Stored before the event, so listeners that read the value see the new one.
  value_ = v;
  Refresh();
  if (notify) onValueChanged.Invoke(v);
}

void Dropdown::Show() {
  if (list_ || !IsInteractable() || !gameObject().scene()) return;
  if (blocker_) Hide();  // the list was destroyed from outside: its blocker goes too
  Scene& scene = *gameObject().scene();
  RectTransform& self = rectTransform();
  Canvas* root = self.rootCanvas();
  // The blocker covers the whole root canvas, just under the list.
  if (root) {
    GameObject& blocker = scene.CreateGameObject("Blocker", &root->gameObject());
    blocker_ = &blocker;
    RectTransform& brt = RectTransform::Ensure(blocker);
    brt.Stretch();
    Canvas& bc = blocker.AddComponent<Canvas>();
    bc.overrideSorting = true;
    bc.sortingOrder = 29999;
    blocker.AddComponent<DropdownBlocker>().owner = this;
  }
  GameObject& list = scene.CreateGameObject("Dropdown List", &gameObject());
  list_ = &list;
  RectTransform& lrt = RectTransform::Ensure(list);
  // Anchored along the dropdown's bottom edge with the pivot at the list's top, so it hangs below
  // at full width, 4 units lower.
  lrt.SetAnchors({0, 0}, {1, 0});
  lrt.SetPivot({0.5f, 1});
  lrt.SetAnchoredPosition({0, -4});
  // The 8 is the layout's top and bottom padding of 4 each: five options of height 30 make 158.
  lrt.SetSizeDelta({0, itemHeight * static_cast<float>(options.size()) + 8});
  Canvas& lc = list.AddComponent<Canvas>();
  lc.overrideSorting = true;
  // One above the blocker's order, so the list is drawn over it.
  lc.sortingOrder = 30000;
  list.AddComponent<Image>().color = listColor;
  auto& layout = list.AddComponent<VerticalLayoutGroup>();
  layout.padding = {4, 4, 4, 4};
  layout.childForceExpandWidth = true;
  items_.clear();
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject& item = scene.CreateGameObject("Item " + std::to_string(i), &list);
    RectTransform::Ensure(item);
    auto& le = item.AddComponent<LayoutElement>();
    le.preferredHeight = itemHeight;
    le.flexibleWidth = 1;
    Image& bg = item.AddComponent<Image>();
    bg.color = static_cast<int>(i) == value_ ? Color{0.85f, 0.92f, 1, 1} : itemColor;
    Button& b = item.AddComponent<Button>();
    b.SetTargetGraphic(&bg);
    // A copy for each item, so every button reports its own position.
    int index = static_cast<int>(i);
    b.onClick.Add([this, index] {
      SetValue(index);
      Hide();
    });
    GameObject& label = scene.CreateGameObject("Item Label", &item);
    RectTransform& rt = RectTransform::Ensure(label);
    rt.Stretch();
    // On stretched anchors a negative size delta shrinks: the label is 24 units narrower than its
    // item.
    rt.SetSizeDelta({-24, 0});
    Text& t = label.AddComponent<Text>();
    t.SetFontSize(fontSize);
    t.SetAlignment(TextAnchor::MiddleLeft);
    t.SetWrap(false);
    t.color = textColor;
    // Keeps the label from taking the pointer, so that the item's button gets the click.
    t.raycastTarget = false;
    ShowOption(t, options[i]);
    items_.push_back(&item);
  }
  UISystem::MarkLayoutDirty();
}

void Dropdown::Hide() {
  // Gone from the interface at once, though the objects die at the end of the frame.
  for (GameObject* go : {list_.get(), blocker_.get()})
    if (go) {
      // The object lives until the end of the frame, so an item's click handler can call Hide
      // while its own button is still running it.
      Object::Destroy(go);
      go->SetActive(false);
    }
  // Reset now, not when the objects die, so isExpanded() is false at once and Show can build a new
  // list in the same frame.
  list_.reset();
  blocker_.reset();
  items_.clear();
  UISystem::MarkLayoutDirty();
}

bool Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return false;
  if (isExpanded())
    Hide();
  else
    Show();
  return true;
}

// Unlike a click this only opens: with the list already open, Show does nothing and the result is
// still true.
bool Dropdown::OnSubmit() {
  if (!IsInteractable()) return false;
  Show();
  return true;
}

bool Dropdown::OnCancel() {
  // A closed dropdown returns false, as it has nothing to cancel.
  if (!isExpanded()) return false;
  Hide();
  return true;
}

}  // namespace zeve
