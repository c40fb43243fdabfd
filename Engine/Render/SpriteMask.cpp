/*
 * Lists enabled masks in one shared registry: OnEnable adds, OnDisable removes by slot, and the
 * destructor does so too.
 */
#include "Engine/Render/SpriteMask.h"


namespace zeve {

namespace {
using Masks = EnabledRegistry<SpriteMask, RegistryOrder::Unordered>;
}  // namespace

const std::vector<SpriteMask*>& SpriteMask::All() { return Masks::Shared().items(); }

SpriteMask::~SpriteMask() { SpriteMask::OnDisable(); }

void SpriteMask::OnEnable() { Masks::Shared().Add(this, listed_); }

void SpriteMask::OnDisable() { Masks::Shared().Remove(listed_); }

}  // namespace zeve
