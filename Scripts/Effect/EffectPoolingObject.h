#pragma once
// EffectPoolingObject: base of the pooled world effects. `key` names the pool it goes back to.
// ReturnToPool gives the effect back (deactivating it); kinds return themselves when their
// animation raises "ReturnToPool" or their particles stop.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Animation/ClipPlayer.h"

class EffectPoolingObject : public zeve::Behaviour {
 public:
  std::string key;
  ZEVE_FIELDS(key)

  virtual void ReturnToPool();
  // The pool calls it once as it makes the effect (asleep), so the work of the effect's first
  // showing is done while the scene loads.
  virtual void PrepareInPool() {}
  void OnDestroy() override;

 protected:
  // Gives the effect back when the player raises the clip event "ReturnToPool".
  void ReturnOnClipEvent(zeve::ClipPlayer* player);
  // For PrepareInPool: listens for the return and readies the player's own clip and `shown`.
  void PrepareToShow(zeve::ClipPlayer* player, const zeve::Clip* shown);

 private:
  zeve::Ref<zeve::ClipPlayer> listening_;
  zeve::Action<const std::string&>::Token token_ = 0;
};
