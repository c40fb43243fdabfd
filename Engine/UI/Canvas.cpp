#include "Engine/UI/Canvas.h"

#include "Engine/Core/EngineState.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {
namespace {
struct Canvases {
  std::vector<Canvas*> enabled;
};
std::vector<Canvas*>& List() { return EngineState::Of<Canvases>().enabled; }
std::uint64_t g_sequence = 0;
}  // namespace

const std::vector<Canvas*>& Canvas::All() { return List(); }

Canvas::~Canvas() {
  if (listIndex_ < 0) return;
  auto& list = List();
  Canvas* last = list.back();
  list[listIndex_] = last;
  last->listIndex_ = listIndex_;
  list.pop_back();
}

void Canvas::OnEnable() {
  UIBehaviour::OnEnable();
  if (sequence_ == 0) sequence_ = ++g_sequence;
  if (listIndex_ < 0) {
    listIndex_ = static_cast<int>(List().size());
    List().push_back(this);
  }
  drawList_.reserve(64);
  UISystem::Hook();
  EventSystem::Attach();
  UISystem::MarkDirty();
}

void Canvas::OnDisable() {
  if (listIndex_ >= 0) {
    auto& list = List();
    Canvas* last = list.back();
    list[listIndex_] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
    listIndex_ = -1;
  }
  drawList_.clear();
  if (rectTransformIfAny()) UIBehaviour::OnDisable();
  UISystem::MarkLayoutDirty();  // the canvas lists of the last update name it
}

void Canvas::AttachTo(RectTransform& rt) {
  UIBehaviour::AttachTo(rt);
  rt.canvas_ = this;
}

void Canvas::DetachFrom(RectTransform& rt) {
  UIBehaviour::DetachFrom(rt);
  if (rt.canvas_ == this) rt.canvas_ = nullptr;
}

}  // namespace zeve
