/*
 * Plays a door's open and close clips, either the designer's own or copies carrying the frames of
 * a colour. SetSpriteLibrary builds and owns the copies, and Play picks the copy when there is
 * one. Events named "Open" and "Close" from the clip player set the door's open state, so that
 * state follows the animation and not the call that started it.
 */
#include "Scripts/Furniture/NotInteract/DoorAnimation.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(DoorAnimation);

namespace {
std::vector<const zeve::Sprite*> Frames(const zeve::SpriteLibrary& library, const std::string& category) {
  std::vector<const zeve::Sprite*> frames;
  for (const std::string& label : library.GetCategoryLabelNames(category))
    if (const zeve::Sprite* sprite = library.GetSprite(category, label)) frames.push_back(sprite);
  return frames;
}

// The designer clip with other frames, spread over the same length.
std::unique_ptr<zeve::Clip> WithFrames(const zeve::Clip& designer, std::vector<const zeve::Sprite*> frames) {
  // Copying the whole clip keeps everything but the frames and their rate. Six frames over a
  // length of 0.5 give 12 fps, so the duration stays the same. With no frames or no length the
  // copy stays as designed, which also avoids dividing by zero.
  auto clip = std::make_unique<zeve::Clip>(designer);
  if (!frames.empty() && designer.length > 0) {
    clip->fps = static_cast<float>(frames.size()) / designer.length;
    clip->frames = std::move(frames);
  }
  return clip;
}
}  // namespace

void DoorAnimation::Start() { Listen(); }

void DoorAnimation::OnDestroy() {
  onEvent_.Reset();
  listened_.reset();
}

void DoorAnimation::Listen() {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  // Start and each Play come through here, so the same player must not be subscribed to twice.
  if (!player || listened_.get() == player) return;
  listened_ = player;
  onEvent_ = player->onEvent.Subscribe([this](const std::string& event) {
    DoorFurniture* door = gameObject().GetComponent<DoorFurniture>();
    if (!door) return;
    if (event == "Open") door->SetIsOpen(true);
    else if (event == "Close") door->SetIsOpen(false);
  });
}

void DoorAnimation::SetSpriteLibrary(const zeve::SpriteLibrary* library) {
  std::vector<const zeve::Sprite*> opening = library ? Frames(*library, "Open") : std::vector<const zeve::Sprite*>{};
  if (openColoured_ && openColoured_->frames == opening) return;  // the same colour again
  // The player must not go on reading a clip about to be replaced.
  if (zeve::ClipPlayer* player = clipPlayer.Get(*this))
    if (player->clip && (player->clip == openColoured_.get() || player->clip == closeColoured_.get())) player->Play(nullptr);
  openColoured_.reset();
  closeColoured_.reset();
  if (!library) return;
  // Open frames a, b, c with one Close frame d give c, b, a, d.
  std::vector<const zeve::Sprite*> closing(opening.rbegin(), opening.rend());
  for (const zeve::Sprite* closed : Frames(*library, "Close")) closing.push_back(closed);
  if (openDoor) openColoured_ = WithFrames(*openDoor, opening);
  if (closeDoor) closeColoured_ = WithFrames(*closeDoor, closing);
}

void DoorAnimation::Play(const zeve::Clip* designer, const std::unique_ptr<zeve::Clip>& coloured) {
  zeve::ClipPlayer* player = clipPlayer.Get(*this);
  if (!player || !designer) return;
  Listen();
  // The player is handed a bare pointer, so a coloured clip must outlive its playing;
  // SetSpriteLibrary stops it before replacing it.
  player->Play(coloured ? coloured.get() : designer);
}

void DoorAnimation::PlayOpenAnimation() { Play(openDoor, openColoured_); }
void DoorAnimation::PlayCloseAnimation() { Play(closeDoor, closeColoured_); }

}  // namespace Furniture::NotInteract
