#include "Engine/Render/SpriteMask.h"

#include "Engine/Core/EngineState.h"

namespace zeve {

namespace {
// The enabled ones; objects leave the list themselves, so no reset.
struct State {
  std::vector<SpriteMask*> list;
};
std::vector<SpriteMask*>& List() { return EngineState::Of<State>().list; }
}  // namespace

const std::vector<SpriteMask*>& SpriteMask::All() { return List(); }

SpriteMask::~SpriteMask() { SpriteMask::OnDisable(); }

void SpriteMask::OnEnable() {
  if (listIndex_ >= 0) return;
  listIndex_ = static_cast<int>(List().size());
  List().push_back(this);
}

void SpriteMask::OnDisable() {
  if (listIndex_ < 0) return;
  auto& list = List();
  SpriteMask* last = list.back();
  list[static_cast<size_t>(listIndex_)] = last;
  last->listIndex_ = listIndex_;
  list.pop_back();
  listIndex_ = -1;
}

}  // namespace zeve
