#pragma once
// EffectPool: the free effects of one key, oldest first, and the node that holds them.
#include <vector>

#include "Engine/Core/GameObject.h"

class EffectPoolingObject;

struct EffectPool {
  std::vector<zeve::Ref<EffectPoolingObject>> effects;
  zeve::Ref<zeve::GameObject> parent;
};
