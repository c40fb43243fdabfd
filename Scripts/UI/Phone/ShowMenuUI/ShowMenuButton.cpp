/*
 * Drives one picture button of the dishes grid. Start hooks the pointer events to the frame
 * handlers, which all go through Frame, while the owning page fills the button through SetButton
 * and SetStarImage or blanks it with ResetButton. References that are empty are skipped, so a
 * button may lack a part.
 */
#include "Scripts/UI/Phone/ShowMenuUI/ShowMenuButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(ShowMenuButton);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void ShowMenuButton::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(customButton, *this)) {
    b->onPointerEnter.Add([this] { OnHighlighted(); });
    b->onPointerExit.Add([this] { OnSelected(); });
    b->onClick.Add([this] { OnPressed(); });
  }
}

void ShowMenuButton::SetButton(const MenuData* dish) {
  zeve::Image* image = Get(menuImage, *this);
  if (!image) return;
  image->gameObject().SetActive(dish != nullptr);
  image->SetSprite(dish ? dish->foodSprite : nullptr);
}

void ShowMenuButton::ResetButton() {
  if (zeve::Image* image = Get(menuImage, *this)) {
    image->SetSprite(nullptr);
    image->gameObject().SetActive(false);
  }
  if (zeve::GameObject* stars = Get(starPanel, *this)) stars->SetActive(false);
}

void ShowMenuButton::SetStarImage(int level) {
  // Star i is lit when i < level - 1: level 3 lights stars 0 and 1, and level 1 lights none. The
  // panel is shown for every level, even one outside the range.
  if (level >= 1 && level <= 6)
    for (size_t i = 0; i < starImageList.size(); ++i)
      if (zeve::GameObject* star = Get(starImageList[i], *this)) star->SetActive(static_cast<int>(i) < level - 1);
  if (zeve::GameObject* stars = Get(starPanel, *this)) stars->SetActive(true);
}

void ShowMenuButton::Frame(const zeve::Sprite* sprite) {
  zeve::Image* frame = Get(interactFrameImage, *this);
  if (!frame) return;
  frame->SetSprite(sprite);
  // A null sprite hides the frame object, which is how leaving and enabling the button clear an
  // earlier frame.
  frame->gameObject().SetActive(sprite != nullptr);
}

void ShowMenuButton::OnHighlighted() { Frame(highlightedFrameSprite); }
void ShowMenuButton::OnPressed() { Frame(pressedFrameSprite); }
void ShowMenuButton::OnSelected() { Frame(nullptr); }
void ShowMenuButton::OnDisabled() { Frame(nullptr); }
