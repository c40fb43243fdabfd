/*
 * Turns input events into calls on interface handlers. Process finds or makes the pointer's record
 * and passes it to Press, Move or Release, which hit-test with Raycast, refresh hover and call
 * handlers through Send or Bubble; key and text events start at the selected object instead. The
 * pointer records, the selection and a scratch chain live in one State held by EngineState. A
 * press fills in who owns the press and the drag, and later moves and the release rely on those
 * fields. After each layout the hover is checked again, since widgets can move under a still
 * pointer.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

namespace {
// Calls f on each enabled handler of rt; a handler may disable or destroy parts while it runs, so
// it works on handles copied first (on the stack for the usual few, on the heap past that).
template <class F>
bool EachHandler(RectTransform* rt, F&& f) {
  // Null is accepted here, so callers may pass a selection that is empty.
  if (!rt) return false;
  const auto& handlers = rt->handlers();
  const size_t n = handlers.size();
  std::array<Ref<UIBehaviour>, 16> inline_;
  std::vector<Ref<UIBehaviour>> heap;
  Ref<UIBehaviour>* copy = inline_.data();
  if (n > inline_.size()) {
    heap.assign(handlers.begin(), handlers.end());
    copy = heap.data();
  } else {
    std::copy(handlers.begin(), handlers.end(), copy);
  }
  bool took = false;
  // Each handler is asked even after one has taken the event, so two components on one object both
  // see it. Liveness and enabled state are tested just before each call, which leaves out a
  // handler that an earlier one destroyed or disabled.
  for (size_t i = 0; i < n; ++i)
    if (UIBehaviour* h = copy[i].get(); h && h->isActiveAndEnabled() && f(*h)) took = true;
  return took;
}
}  // namespace

// Climbs from the given object to the root and stops at the first one with a handler that returns
// true. A hidden object is passed over, but the climb goes on to its parents. Null as the start
// gives null.
template <class F>
RectTransform* EventSystem::Bubble(RectTransform* from, F&& f) {
  for (RectTransform* rt = from; rt; rt = rt->parentRect()) {
    if (!rt->isShown()) continue;
    if (EachHandler(rt, f)) return rt;
  }
  return nullptr;
}

namespace {

// What is remembered about one mouse or finger between events. The handlers receive `data` itself
// by reference, so what they write to it stays for later events.
struct PointerState {
  PointerEventData data;
  std::vector<Ref<RectTransform>> hovered;  // the hit and its ancestors
  bool known = false;
};

struct State {
  // Keyed by pointer id. A std::map keeps references to an entry valid while others are inserted,
  // which matters because Press, Move and Release hold a PointerState reference while handlers
  // run.
  std::map<int, PointerState> pointers;
  Ref<RectTransform> selected;
  bool attached = false;
  // Scratch list of an object and its ancestors, hit first, kept between events to reuse its room.
  // UpdateHover and Press both clear and refill it, so its content does not outlast a call to
  // either.
  std::vector<RectTransform*> chain;
  // Forgets pointers, hover and selection; stays listening.
  void Reset() {
    pointers.clear();
    selected = nullptr;
  }
};

State& S() { return EngineState::Of<State>(); }

// The flag tests come first and the geometry after them. The clip rectangle is compared in canvas
// coordinates and the object's own rectangle in local ones, so the screen point is converted
// separately for each. The graphic has the last word through HitsLocal.
bool Hits(RectTransform& rt, Vector2 screen) {
  Graphic* g = rt.graphic();
  if (!g || !g->raycastTarget || !g->isActiveAndEnabled() || !rt.groupBlocksRaycasts() || !rt.isShown()) return false;
  Canvas* root = rt.rootCanvas();
  if (!root) return false;
  if (rt.isClipped()) {
    Vector2 c = root->fromScreen().Apply(screen);
    if (!rt.clipRect().Contains(c)) return false;
  }
  Vector2 local;
  if (!rt.ScreenToLocal(screen, local) || !rt.rect().Contains(local)) return false;
  return g->HitsLocal(local);
}

// Walks the draw list backwards, because what is drawn last lies on top. Entries whose object is
// gone are skipped.
RectTransform* HitIn(const Canvas& c, Vector2 screen) {
  const auto& list = c.drawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (RectTransform* rt = it->get(); rt && Hits(*rt, screen)) return rt;
  return nullptr;
}

// Delivers a notification to one object without bubbling; the lambda returns false because nobody
// can take such an event.
void Send(RectTransform* rt, void (UIBehaviour::*fn)(PointerEventData&), PointerEventData& d) {
  EachHandler(rt, [&](UIBehaviour& h) {
    (h.*fn)(d);
    return false;
  });
}

// Enter and exit for every object whose hover changed, the hit and its ancestors.
void UpdateHover(PointerState& p, RectTransform* hit) {
  // Moving from one button to another in the same panel sends an exit to the first and an enter to
  // the second, and nothing to the panel, which is in both chains.
  auto& chain = S().chain;
  chain.clear();
  for (RectTransform* rt = hit; rt; rt = rt->parentRect()) chain.push_back(rt);
  // Exits go out before enters, from the old hit upwards. A destroyed object reads as null here
  // and gets no exit.
  for (size_t i = 0; i < p.hovered.size(); ++i) {
    RectTransform* old = p.hovered[i].get();
    if (old && std::find(chain.begin(), chain.end(), old) == chain.end()) Send(old, &UIBehaviour::OnPointerExit, p.data);
  }
  // Enters run from the root down to the hit, so a parent hears of the pointer before its child.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    bool was = std::any_of(p.hovered.begin(), p.hovered.end(), [&](const Ref<RectTransform>& r) { return r.get() == *it; });
    if (!was) Send(*it, &UIBehaviour::OnPointerEnter, p.data);
  }
  p.hovered.clear();
  for (RectTransform* rt : chain) p.hovered.push_back(rt);
  // Set after the calls, so during the exit and enter handlers pointerEnter still names the
  // previous hit.
  p.data.pointerEnter = hit;
}

// A node counts as being under itself; a null node is under nothing.
bool IsUnder(RectTransform* node, RectTransform* ancestor) {
  for (RectTransform* rt = node; rt; rt = rt->parentRect())
    if (rt == ancestor) return true;
  return false;
}

// Starts a press in a fixed order: hover, reset of the press fields, capture from the root down,
// pointer down from the hit up, selection, then the search for a drag owner.
void Press(PointerState& p) {
  PointerEventData& d = p.data;
  RectTransform* hit = EventSystem::Raycast(d.position);
  UpdateHover(p, hit);
  d.pressed = true;
  d.dragging = false;
  d.eligibleForClick = true;
  d.pressPosition = d.position;
  d.delta = {0, 0};
  d.rawPointerPress = hit;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  // Pressing empty space clears the selection. The pointer still counts as pressed, with no owner,
  // so the matching release only resets the fields.
  if (!hit) {
    EventSystem::SetSelected(nullptr);
    return;
  }
  // Ancestors first: a parent may keep the press from its children.
  auto& chain = S().chain;
  chain.clear();
  for (RectTransform* rt = hit; rt; rt = rt->parentRect()) chain.push_back(rt);
  // The chain runs from hit to root, so counting down visits the root first. A capture ends the
  // press here: pointerPress and pointerDrag stay null, so no up, click or drag follows, and the
  // selection is unchanged.
  for (size_t i = chain.size(); i-- > 0;)
    if (EachHandler(chain[i], [&d](UIBehaviour& h) { return h.OnCapture(d); })) return;
  RectTransform* took = EventSystem::Bubble(hit, [&d](UIBehaviour& h) { return h.OnPointerDown(d); });
  d.pointerPress = took;
  Selectable* sel = nullptr;
  // The nearest interactable Selectable at or above the object that took the press becomes
  // selected. If nobody took it the search starts at the hit, and if none is found the selection
  // is cleared.
  for (RectTransform* rt = took ? took : hit; rt && !sel; rt = rt->parentRect())
    if (Selectable* s = rt->gameObject().GetComponent<Selectable>(); s && s->IsInteractable()) sel = s;
  EventSystem::SetSelected(sel ? &sel->rectTransform() : nullptr);
  // The drag owner is searched from the hit, not from the press owner, so a button can hold the
  // press while the scroll view around it holds the drag.
  d.pointerDrag = EventSystem::Bubble(hit, [&d](UIBehaviour& h) { return h.OnInitializePotentialDrag(d); });
}

void Move(PointerState& p, Vector2 to) {
  PointerEventData& d = p.data;
  d.delta = to - d.position;
  d.position = to;
  // A finger hovers only while it is pressed; the mouse hovers at any time.
  if (!d.isTouch || d.pressed) UpdateHover(p, EventSystem::Raycast(to));
  if (!d.pressed) return;
  RectTransform* drag = d.pointerDrag.get();
  // Distance is measured from where the press began, not from the last event, so slow movement
  // adds up. A move of (6, 8) has length 10 and just reaches the threshold.
  if (drag && !d.dragging && (d.position - d.pressPosition).Length() >= EventSystem::dragThreshold) {
    d.dragging = true;
    // The drag takes the pointer from a press it does not own (a button in a scroll view).
    if (RectTransform* press = d.pointerPress.get(); press && press != drag) {
      Send(press, &UIBehaviour::OnPointerUp, d);
      d.pointerPress = nullptr;
    }
    // Once a drag begins the release makes no click, even when the same object owns both press and
    // drag; that object still gets its up.
    d.eligibleForClick = false;
    Send(drag, &UIBehaviour::OnBeginDrag, d);
  }
  // The move that begins the drag also delivers the first OnDrag, right after OnBeginDrag.
  if (d.dragging && drag) Send(drag, &UIBehaviour::OnDrag, d);
}

// Ends a press: up, then click, then end of drag, and only then are the fields cleared, so the
// handlers can still read them.
void Release(PointerState& p) {
  PointerEventData& d = p.data;
  RectTransform* press = d.pointerPress.get();
  RectTransform* under = EventSystem::Raycast(d.position);
  if (press) Send(press, &UIBehaviour::OnPointerUp, d);
  // A click needs the pointer to be over the pressed object or something inside it, such as the
  // label of a button. The object under the pointer was looked up before the up handlers ran.
  if (press && d.eligibleForClick && IsUnder(under, press)) {
    d.clickCount++;
    EachHandler(press, [&d](UIBehaviour& h) { return h.OnPointerClick(d); });
  }
  if (d.dragging)
    if (RectTransform* drag = d.pointerDrag.get()) Send(drag, &UIBehaviour::OnEndDrag, d);
  d.pressed = false;
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.rawPointerPress = nullptr;
  // A lifted finger is over nothing, so all it hovered gets its exit; the mouse keeps its hover.
  if (d.isTouch) UpdateHover(p, nullptr);
}

// Finds or creates the record of a pointer. Room for 16 hovered objects is taken on first use, so
// usual depths need no further allocation.
PointerState& PointerFor(int id, bool touch) {
  PointerState& p = S().pointers[id];
  if (!p.known) p.hovered.reserve(16);
  p.data.pointerId = id;
  p.data.isTouch = touch;
  p.known = true;
  return p;
}

// Picks the selectable with the highest score in the wanted direction, or null when none lies that
// way.
Selectable* Navigate(Selectable& from, MoveDirection dir) {
  Vector2 want = dir == MoveDirection::Left ? Vector2{-1, 0}
                 : dir == MoveDirection::Right ? Vector2{1, 0}
                 : dir == MoveDirection::Up ? Vector2{0, -1} : Vector2{0, 1};  // screen, y down
  auto centre = [](Selectable& s) {
    Vector2 c[4];
    s.rectTransform().GetScreenCorners(c);
    return Vector2{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  };
  Vector2 here = centre(from);
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* s : Selectable::All()) {
    if (s == &from || !s->IsInteractable() || !s->rectTransform().isShown()) continue;
    Vector2 to = centre(*s) - here;
    float along = to.x * want.x + to.y * want.y;
    // Drops candidates behind or exactly sideways. It also drops one with the same centre, which
    // would make the division below 0 / 0.
    if (along <= 0) continue;
    // For a move right, a target at (100, 0) scores 100 / 10000 = 0.01, while (200, 0) and (100,
    // 100) both score 0.005.
    float score = along / (to.x * to.x + to.y * to.y);  // nearer and straighter wins
    if (!best || score > bestScore) best = s, bestScore = score;
  }
  return best;
}

// The selected object sees the raw key first, and taking it stops the rest, so a text field can
// keep the arrows for itself. Without a shown selection keys do nothing.
void KeyPress(::zeve::Key key) {
  RectTransform* sel = S().selected.get();
  if (!sel || !sel->isShown()) return;
  if (EachHandler(sel, [key](UIBehaviour& h) { return h.OnKey(key); })) return;
  MoveDirection dir = key == Key::LeftArrow ? MoveDirection::Left
                      : key == Key::RightArrow ? MoveDirection::Right
                      : key == Key::UpArrow ? MoveDirection::Up
                      : key == Key::DownArrow ? MoveDirection::Down : MoveDirection::None;
  if (dir != MoveDirection::None) {
    // OnMove bubbles, so a parent can use the arrow before the selection moves.
    if (EventSystem::Bubble(sel, [dir](UIBehaviour& h) { return h.OnMove(dir); })) return;
    if (Selectable* s = sel->gameObject().GetComponent<Selectable>())
      if (Selectable* next = Navigate(*s, dir)) EventSystem::SetSelected(&next->rectTransform());
    return;
  }
  if (key == Key::Enter) EventSystem::Bubble(sel, [](UIBehaviour& h) { return h.OnSubmit(); });
  if (key == Key::Escape) EventSystem::Bubble(sel, [](UIBehaviour& h) { return h.OnCancel(); });
}

// Enter and exit for widgets that moved under a still pointer.
void AfterLayout() {
  for (auto& [id, p] : S().pointers) {
    // A finger that is not pressed has no hover to refresh.
    if (!p.known || (p.data.isTouch && !p.data.pressed)) continue;
    RectTransform* hit = EventSystem::Raycast(p.data.position);
    bool same = p.data.pointerEnter.get() == hit;
    // Hover chains are compared by object; a hit that stayed needs no work.
    if (!same || std::any_of(p.hovered.begin(), p.hovered.end(), [](const Ref<RectTransform>& r) { return !r; }))
      UpdateHover(p, hit);
  }
}

}  // namespace

// The flag makes repeated calls harmless: a second registration would deliver each event twice.
void EventSystem::Attach() {
  if (S().attached) return;
  S().attached = true;
  InputSystem::onEvent.Add([](const InputEvent& e) { Process(e); });
  UISystem::AfterLayoutHook().Add([] { AfterLayout(); });
}

void EventSystem::Process(const InputEvent& e) {
  State& s = S();
  switch (e.type) {
    case InputEventType::MouseMove: Move(PointerFor(PointerEventData::kMouseId, false), e.position); break;
    case InputEventType::MouseButtonDown: {
      PointerState& p = PointerFor(PointerEventData::kMouseId, false);
      p.data.position = e.position;
      p.data.button = e.button;
      // Other buttons only record their position and number; presses, clicks and drags belong to
      // the left one.
      if (e.button == MouseButton::Left) Press(p);
      break;
    }
    case InputEventType::MouseButtonUp: {
      PointerState& p = PointerFor(PointerEventData::kMouseId, false);
      if (e.button == MouseButton::Left && p.data.pressed) Release(p);
      break;
    }
    case InputEventType::MouseWheel: {
      PointerState& p = PointerFor(PointerEventData::kMouseId, false);
      p.data.scrollDelta = e.delta;
      Bubble(Raycast(p.data.position), [&p](UIBehaviour& h) { return h.OnScroll(p.data); });
      // Cleared after the call, so later events on this pointer do not carry an old scroll amount.
      p.data.scrollDelta = {0, 0};
      break;
    }
    case InputEventType::TouchDown: {
      PointerState& p = PointerFor(static_cast<int>(e.finger), true);
      p.data.position = e.position;
      Press(p);
      break;
    }
    case InputEventType::TouchMove: Move(PointerFor(static_cast<int>(e.finger), true), e.position); break;
    case InputEventType::TouchUp: {
      // Looked up with find rather than PointerFor, so the lift of an unknown finger creates no
      // record. The erase comes after Release, which still works on the entry.
      auto it = s.pointers.find(static_cast<int>(e.finger));
      if (it == s.pointers.end()) break;
      if (it->second.data.pressed) Release(it->second);
      s.pointers.erase(it);
      break;
    }
    case InputEventType::KeyDown: KeyPress(e.key); break;
    case InputEventType::TextInput:
      EachHandler(s.selected.get(), [&e](UIBehaviour& h) {
        h.OnTextInput(e.text);
        return false;
      });
      break;
    case InputEventType::TextEditing:
      EachHandler(s.selected.get(), [&e](UIBehaviour& h) {
        h.OnTextComposition(e.text, e.cursor);
        return false;
      });
      break;
    case InputEventType::FocusLost:
      // Ends open presses when the window loses focus, so no pointer stays pressed if its release
      // never arrives.
      for (auto& [id, p] : s.pointers)
        if (p.data.pressed) Release(p);
      break;
    default: break;
  }
}

// Overlay canvases are tried from the last in the list to the first and come before world space
// ones, where the first canvas with a hit wins.
RectTransform* EventSystem::Raycast(Vector2 screen) {
  const auto& overlays = UISystem::OverlayCanvases();
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
    if (Canvas* c = it->get())
      if (RectTransform* hit = HitIn(*c, screen)) return hit;
  for (const Ref<Canvas>& ref : UISystem::RootCanvases())
    if (Canvas* c = ref.get(); c && c->renderMode == RenderMode::WorldSpace)
      if (RectTransform* hit = HitIn(*c, screen)) return hit;
  return nullptr;
}

bool EventSystem::IsPointerOverUI() {
  // The mouse counts whether pressed or not, a finger only while it is down.
  for (auto& [id, p] : S().pointers)
    if ((id == PointerEventData::kMouseId || p.data.pressed) && Raycast(p.data.position)) return true;
  return false;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
  auto it = S().pointers.find(pointerId);
  return it != S().pointers.end() && Raycast(it->second.data.position) != nullptr;
}

RectTransform* EventSystem::selected() { return S().selected.get(); }

void EventSystem::SetSelected(RectTransform* rt) {
  RectTransform* old = S().selected.get();
  if (old == rt) return;
  // Stored before the callbacks, so a handler that asks for the selection in OnDeselect already
  // gets the new one. Selecting the current object again returned above and sends nothing.
  S().selected = rt;
  EachHandler(old, [](UIBehaviour& h) {
    h.OnDeselect();
    return false;
  });
  EachHandler(rt, [](UIBehaviour& h) {
    h.OnSelect();
    return false;
  });
  UISystem::MarkDirty();
}

const PointerEventData* EventSystem::Pointer(int id) {
  auto it = S().pointers.find(id);
  return it == S().pointers.end() ? nullptr : &it->second.data;
}


}  // namespace zeve
